#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The shape every switch of the options screen shares: the button on its object, and a picture that
// shows `activeSprite` while the setting is on and `inactiveSprite` while it is off. What a press does
// is the switch's own.
class SettingToggle : public engine::Component {
public:
    engine::Image* image = nullptr;  // the picture of the state (not the button's plate)
    std::string activeSprite;
    std::string inactiveSprite;

    bool currentlyActive() const { return _currentlyActive; }

    // A press of the button (the click handler; also callable by code that presses it).
    void Press() { OnPressed(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnPressed() = 0;
    // Sets the state and shows its picture.
    void Show(bool active);

    engine::Button* _button = nullptr;
    bool _currentlyActive = true;

private:
    void OnClick() { OnPressed(); }
};
