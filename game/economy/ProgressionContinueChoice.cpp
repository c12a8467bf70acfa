/*
 * Steers the continue button through three events: a stage's end decides whether it leads to the
 * reward window, the request for that window makes it unpressable, and the next stage's request
 * makes it pressable again. No state is kept here; it all sits in the button.
 */
#include "game/economy/ProgressionContinueChoice.h"

#include "engine/ui/Button.h"
#include "game/core/StagesController.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/ui/ContinueButton.h"

void ProgressionContinueChoice::Awake() {
    StagesController::StageFinished.Subscribe(this, &ProgressionContinueChoice::OnStageFinished);
    StagesController::RequestStageSpawn.Subscribe(this, &ProgressionContinueChoice::OnSpawnStageRequested);
    ContinueButton::ShowRewardWindow.Subscribe(this, &ProgressionContinueChoice::OnShowRewardWindow);
}

void ProgressionContinueChoice::OnDestroy() {
    StagesController::StageFinished.Unsubscribe(this, &ProgressionContinueChoice::OnStageFinished);
    StagesController::RequestStageSpawn.Unsubscribe(this, &ProgressionContinueChoice::OnSpawnStageRequested);
    ContinueButton::ShowRewardWindow.Unsubscribe(this, &ProgressionContinueChoice::OnShowRewardWindow);
}

void ProgressionContinueChoice::OnStageFinished(int, bool success, bool) {
    const StudioUpgradesController* studio = StudioUpgradesController::Instance();
    // Written at every stage's end, for losses too, so the answer from an earlier win cannot carry
    // over. Without a studio controller it is false.
    if (continueButton) continueButton->rewardStart = success && studio && studio->HasUpgradeLeft();
}

void ProgressionContinueChoice::OnShowRewardWindow() {
    if (continueButton && continueButton->button()) continueButton->button()->SetInteractable(false);
}

void ProgressionContinueChoice::OnSpawnStageRequested(int, const StageConfig&) {
    // Undoes OnShowRewardWindow; without this the button would stay unpressable in the stages that
    // follow.
    if (continueButton && continueButton->button()) continueButton->button()->SetInteractable(true);
}
