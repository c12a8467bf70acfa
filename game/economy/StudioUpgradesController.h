#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// Studio upgrade progression.
class StudioUpgradesController : public engine::Component {
public:
    static inline engine::StaticEvent<> NextLevel{"StudioUpgradesController.NextLevel"};
};
