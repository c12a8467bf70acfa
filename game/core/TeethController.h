#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// Builds a stage's teeth and walks through its cleaning stages.
class TeethController : public engine::Component {
public:
    static inline engine::StaticEvent<> AllTeethFixed{"TeethController.AllTeethFixed"};
};
