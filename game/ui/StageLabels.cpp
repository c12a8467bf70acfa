#include "game/ui/StageLabels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StagesController.h"
#include "game/ui/ScreenTrace.h"

void CurrentStageLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::RequestStageSpawn.Subscribe(this, &CurrentStageLabel::OnStageSpawn);
}

void CurrentStageLabel::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &CurrentStageLabel::OnStageSpawn);
}

void CurrentStageLabel::OnStageSpawn(int stageIndex, const StageConfig&) {
    if (_label) ScreenTrace::SetText(*_label, "Level " + std::to_string(stageIndex + 1));
}

void NextStageLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::StageStarted.Subscribe(this, &NextStageLabel::OnStageStarted);
}

void NextStageLabel::OnDestroy() { StagesController::StageStarted.Unsubscribe(this, &NextStageLabel::OnStageStarted); }

void NextStageLabel::OnStageStarted(int stageIndex, const StageConfig&) {
    if (_label) ScreenTrace::SetText(*_label, std::to_string(stageIndex + 2));
}
