#pragma once

#include <functional>

#include "game/ui/ScreenButton.h"

// A control whose click calls back into the screen controller that owns it (a window's own buttons:
// claim, no thanks, watch a video). The controller sets `onClick` when it is created.
class CallbackButton : public ScreenButton {
public:
    std::function<void()> onClick;

protected:
    void OnClicked() override {
        if (onClick) onClick();
    }
};
