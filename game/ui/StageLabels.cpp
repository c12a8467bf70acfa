/*
 * Fills two labels from a stage index that counts from 0. The current label changes when a spawn
 * is requested, the next label only when the stage starts, so between the two events the next
 * label keeps its earlier text.
 */
#include "game/ui/StageLabels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Saturating.h"
#include "game/core/StagesController.h"
#include "game/ui/ScreenTrace.h"

// The last stage number reads as the last level, not wrapped to a negative one.
std::string CurrentStageLabel::Text(int stageIndex) {
    return "Level " + std::to_string(Saturating::Add(stageIndex, 1));
}

// One is added to count from 1 and one more for the following stage, so index 4 gives "6". The sum
// saturates here too.
std::string NextStageLabel::Text(int stageIndex) { return std::to_string(Saturating::Add(stageIndex, 2)); }

void CurrentStageLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::RequestStageSpawn.Subscribe(this, &CurrentStageLabel::OnStageSpawn);
}

void CurrentStageLabel::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &CurrentStageLabel::OnStageSpawn);
}

void CurrentStageLabel::OnStageSpawn(int stageIndex, const StageConfig&) {
    if (_label) ScreenTrace::SetText(*_label, Text(stageIndex));
}

void NextStageLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::StageStarted.Subscribe(this, &NextStageLabel::OnStageStarted);
}

void NextStageLabel::OnDestroy() { StagesController::StageStarted.Unsubscribe(this, &NextStageLabel::OnStageStarted); }

void NextStageLabel::OnStageStarted(int stageIndex, const StageConfig&) {
    if (_label) ScreenTrace::SetText(*_label, Text(stageIndex));
}
