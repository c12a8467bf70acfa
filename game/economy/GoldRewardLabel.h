#pragma once

#include <string>

#include "engine/core/Component.h"

struct StageConfig;
namespace engine {
class TextLabel;
}

// The stage's reward line on the result screen: the stage's gold, and after the gold offer that gold
// times the offer's multiplier. Needs a TextLabel on its object.
class GoldRewardLabel : public engine::Component {
public:
    static std::string Format(int amount);  // "Reward: $25"

    int currentMultiplier() const { return _currentMulitpier; }

    void OnSpawnStageRequested(int stage, const StageConfig& config);
    void OnStageGoldDefined(int amount);
    void OnGoldDoubled(int added);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int amount);

    engine::TextLabel* _label = nullptr;
    int _goldAmount = 0;
    int _currentMulitpier = 1;
};
