#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// A free skip for testing.
class SkipLevelButtonDebug : public engine::Component {
public:
    static inline engine::StaticEvent<> SkipLevelRequested{"SkipLevelButtonDebug.SkipLevelRequested"};
};
