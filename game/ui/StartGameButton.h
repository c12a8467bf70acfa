#pragma once

#include "engine/events/StaticEvent.h"
#include "game/ui/ScreenButton.h"

// The main menu's start control: asks the stage flow to start the spawned stage.
class StartGameButton : public ScreenButton {
public:
    static inline engine::StaticEvent<> RequestGameStart{"StartGameButton.RequestGameStart"};

protected:
    void OnClicked() override { RequestGameStart.Raise(); }
};
