#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

class Window;

// The options screen. While it is open the tool must not follow the finger, which is busy with the
// settings.
class OptionsWindow : public engine::Component {
public:
    static inline engine::StaticEvent<bool> RequestToolMovementLock{"OptionsWindow.RequestToolMovementLock"};

    Window* parentWindow() const { return _parentWindow; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpened();
    void OnClosed();

    Window* _parentWindow = nullptr;
};
