#pragma once

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace engine {
class Button;
}
class Window;

// Lets a hardware key click an on-screen button (the back key closing a popup): the key clicks it while
// the button takes input and its window is open.
class PhysicalButton : public engine::Component {
public:
    engine::Key triggerKey = engine::Key::Escape;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonPressed(engine::Key key);

    engine::Button* _button = nullptr;
    Window* _parentWindow = nullptr;
};
