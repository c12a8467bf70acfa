#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// The main menu's start control.
class StartGameButton : public engine::Component {
public:
    static inline engine::StaticEvent<> RequestGameStart{"StartGameButton.RequestGameStart"};
};
