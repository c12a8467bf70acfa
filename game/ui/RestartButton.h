#pragma once

#include "engine/events/StaticEvent.h"
#include "game/ui/ScreenButton.h"

// The gameplay screen's restart control: gives the stage up (the stage flow ends it as a failure).
class RestartButton : public ScreenButton {
public:
    static inline engine::StaticEvent<> RestartRequested{"RestartButton.RestartRequested"};

protected:
    void OnClicked() override { RestartRequested.Raise(); }
};
