#pragma once

#include "game/ui/ScreenButton.h"

// The quit confirmation's "quit" control: ends the application.
class QuitGameButton : public ScreenButton {
protected:
    void OnClicked() override;
};
