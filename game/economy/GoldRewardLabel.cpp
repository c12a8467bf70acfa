/*
 * Writes the reward line from events. The stage request picks the multiplier, the stage's gold is
 * then stored and shown, and the doubling event shows the stored gold times that multiplier, so
 * the events have to come in this order for the last figure to be right.
 */
#include "game/economy/GoldRewardLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Saturating.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/economy/GoldController.h"

void GoldRewardLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::RequestStageSpawn.Subscribe(this, &GoldRewardLabel::OnSpawnStageRequested);
    GoldController::StageGoldDefined.Subscribe(this, &GoldRewardLabel::OnStageGoldDefined);
    GoldController::GoldDoubled.Subscribe(this, &GoldRewardLabel::OnGoldDoubled);
}

void GoldRewardLabel::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &GoldRewardLabel::OnSpawnStageRequested);
    GoldController::StageGoldDefined.Unsubscribe(this, &GoldRewardLabel::OnStageGoldDefined);
    GoldController::GoldDoubled.Unsubscribe(this, &GoldRewardLabel::OnGoldDoubled);
}

std::string GoldRewardLabel::Format(int amount) { return "Reward: $" + std::to_string(amount); }

void GoldRewardLabel::Show(int amount) {
    if (_label) _label->SetText(Format(amount));
}

void GoldRewardLabel::OnSpawnStageRequested(int, const StageConfig& config) {
    // The gold already earned counts once and the offer adds 2 times it, or 4 times on a bonus
    // stage: 25 gold becomes $75 or $125.
    _currentMulitpier = config.bonusLevel ? 5 : 3;
}

void GoldRewardLabel::OnStageGoldDefined(int amount) {
    // Kept for OnGoldDoubled, which multiplies it later.
    _goldAmount = amount;
    Show(amount);
}

// The offer's own figure is not used: the line shows the whole reward, the stage's gold times the offer.
void GoldRewardLabel::OnGoldDoubled(int) { Show(Saturating::Multiply(_goldAmount, _currentMulitpier)); }
