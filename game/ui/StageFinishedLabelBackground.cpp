/*
 * Colours the Image on its own object at each stage end, going by the success flag alone and
 * ignoring whether the stage was skipped.
 */
#include "game/ui/StageFinishedLabelBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/StagesController.h"

void StageFinishedLabelBackground::Awake() {
    _targetImage = gameObject().GetComponent<engine::Image>();
    StagesController::StageFinished.Subscribe(this, &StageFinishedLabelBackground::OnStageFinished);
}

void StageFinishedLabelBackground::OnDestroy() {
    StagesController::StageFinished.Unsubscribe(this, &StageFinishedLabelBackground::OnStageFinished);
}

void StageFinishedLabelBackground::OnStageFinished(int, bool success, bool) {
    // The tint stays until the next stage end, as a spawn does not reset it.
    if (_targetImage) _targetImage->SetColor(success ? successColor : failureColor);
}
