#include "game/economy/ProgressionContinueChoice.h"

#include "engine/core/GameObject.h"
#include "game/core/StagesController.h"
#include "game/economy/StudioUpgradesController.h"

void ProgressionContinueChoice::Awake() {
    StagesController::StageFinished.Subscribe(this, &ProgressionContinueChoice::OnStageFinished);
    if (rewardContinue) rewardContinue->SetActive(false);
}

void ProgressionContinueChoice::OnDestroy() {
    StagesController::StageFinished.Unsubscribe(this, &ProgressionContinueChoice::OnStageFinished);
}

void ProgressionContinueChoice::OnStageFinished(int, bool success, bool) {
    const StudioUpgradesController* studio = StudioUpgradesController::Instance();
    const bool progression = success && studio && studio->HasUpgradeLeft();
    if (rewardContinue) rewardContinue->SetActive(progression);
    if (plainContinue) plainContinue->SetActive(!progression);
}
