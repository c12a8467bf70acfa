#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// The level-reward skin window.
class ChairWindow : public engine::Component {
public:
    static inline engine::StaticEvent<> RequestNextStage{"ChairWindow.RequestNextStage"};
};
