/*
 * Switches its label off at each spawn request and on again at each stage end, when it also writes
 * the stage's name. The text is built by CurrentStageLabel, so both labels number stages alike.
 */
#include "game/ui/StageFinishedWindowStageLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StagesController.h"
#include "game/ui/ScreenTrace.h"
#include "game/ui/StageLabels.h"

void StageFinishedWindowStageLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::RequestStageSpawn.Subscribe(this, &StageFinishedWindowStageLabel::OnStageSpawn);
    StagesController::StageFinished.Subscribe(this, &StageFinishedWindowStageLabel::OnStageFinished);
}

void StageFinishedWindowStageLabel::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &StageFinishedWindowStageLabel::OnStageSpawn);
    StagesController::StageFinished.Unsubscribe(this, &StageFinishedWindowStageLabel::OnStageFinished);
}

void StageFinishedWindowStageLabel::OnStageSpawn(int, const StageConfig&) {
    if (_label) _label->SetEnabled(false);
}

void StageFinishedWindowStageLabel::OnStageFinished(int stageId, bool, bool) {
    if (!_label) return;
    _label->SetEnabled(true);
    // Index 4 reads "Level 5". Going through ScreenTrace also puts the change in the event trace
    // when that is on.
    ScreenTrace::SetText(*_label, CurrentStageLabel::Text(stageId));
}
