#pragma once

#include "game/ui/ScreenButton.h"

class Window;

// A control that opens or closes a window: the options button of the main menu, the close buttons of
// popups. The target is set in the scene; without one, the window the button sits in.
class WindowButton : public ScreenButton {
public:
    enum class Action { Open, Close };

    Window* target = nullptr;
    Action action = Action::Close;

protected:
    void Awake() override;
    void OnClicked() override;
};
