#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// The gameplay screen's restart control: gives the stage up.
class RestartButton : public engine::Component {
public:
    static inline engine::StaticEvent<> RestartRequested{"RestartButton.RestartRequested"};
};
