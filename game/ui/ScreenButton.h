#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

// Base of the screen controls that do one thing when clicked: it finds the Button on its own object
// when created (unless one was set before), listens to its clicks and lets go of them when destroyed.
class ScreenButton : public engine::Component {
public:
    engine::Button* button() const { return _button; }
    // Before the component is created: listen to another object's button.
    void SetButton(engine::Button* button) { _button = button; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // One completed click of the button (by the pointer, or by a key through PhysicalButton).
    virtual void OnClicked() = 0;

    engine::Button* _button = nullptr;

private:
    void HandleClick();
};
