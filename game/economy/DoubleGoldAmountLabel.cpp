/*
 * Sets the offer's caption on every stage spawn request, so it is in place before that stage ends.
 */
#include "game/economy/DoubleGoldAmountLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/ui/ScreenTrace.h"

void DoubleGoldAmountLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::RequestStageSpawn.Subscribe(this, &DoubleGoldAmountLabel::OnSpawnStageRequested);
}

void DoubleGoldAmountLabel::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &DoubleGoldAmountLabel::OnSpawnStageRequested);
}

void DoubleGoldAmountLabel::OnSpawnStageRequested(int, const StageConfig& config) {
    // The factors are plain text here and must match what GoldController::MultiplyGoldRequested
    // leaves the player with.
    if (_label) ScreenTrace::SetText(*_label, config.bonusLevel ? "Claim x5" : "Claim x3");
}
