#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// Skips the stage after a rewarded video.
class SkipLevelButton : public engine::Component {
public:
    static inline engine::StaticEvent<> SkipLevelRequested{"SkipLevelButton.SkipLevelRequested"};
};
