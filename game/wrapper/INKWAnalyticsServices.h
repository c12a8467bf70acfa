#pragma once

#include "engine/core/Component.h"

#include <string>

// The analytics service. Its mission and rewarded-video events and its A/B test operations come with
// the analytics service itself.
class INKWAnalyticsServices : public engine::Component {
public:
    virtual void Initialize() = 0;
};
