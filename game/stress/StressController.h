#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// The client's stress meter.
class StressController : public engine::Component {
public:
    static inline engine::StaticEvent<> LimitReached{"StressController.LimitReached"};
};
