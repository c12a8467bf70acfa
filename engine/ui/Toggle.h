#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control: a click flips it. onValueChanged is raised with the new state whenever it changes.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) {
        if (on == _isOn) return;
        _isOn = on;
        onValueChanged.Raise(on);
    }
    // For restoring a stored state without telling the listeners.
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }

protected:
    void OnClick() override { SetIsOn(!_isOn); }

private:
    bool _isOn = false;
};

}  // namespace engine
