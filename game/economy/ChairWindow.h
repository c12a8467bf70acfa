#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/economy/SkinType.h"

// The level-reward skin window.
class ChairWindow : public engine::Component {
public:
    static inline engine::StaticEvent<> RequestNextStage{"ChairWindow.RequestNextStage"};
    // The offer's video button: the skin it offers, unlocked once the video was watched.
    static inline engine::StaticEvent<SkinType, int> RewardButtonPressed{"ChairWindow.RewardButtonPressed"};
};
