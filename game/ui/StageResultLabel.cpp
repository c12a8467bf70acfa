/*
 * Shows either an accuracy or an outcome, with _currentAccuracy deciding which: it is reset at the
 * stage's start, set by an accuracy report and tested at the stage's end. A report after the end
 * still replaces the outcome text.
 */
#include "game/ui/StageResultLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StagesController.h"
#include "game/issues/engraving/EngraveController.h"
#include "game/ui/ScreenTrace.h"

void StageResultLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::StageStarted.Subscribe(this, &StageResultLabel::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &StageResultLabel::OnStageFinished);
    EngraveController::TotalAccuracyChanged.Subscribe(this, &StageResultLabel::OnTotalAccuracyChanged);
}

void StageResultLabel::OnDestroy() {
    StagesController::StageStarted.Unsubscribe(this, &StageResultLabel::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &StageResultLabel::OnStageFinished);
    EngraveController::TotalAccuracyChanged.Unsubscribe(this, &StageResultLabel::OnTotalAccuracyChanged);
}

// Without this reset, one engraving's accuracy would suppress the outcome text of the stages after
// it.
void StageResultLabel::OnStageStarted(int, const StageConfig&) { _currentAccuracy = -1.0f; }

void StageResultLabel::OnTotalAccuracyChanged(float accuracy) {
    _currentAccuracy = accuracy;
    // The cast drops the fraction, so 0.876 reads "Accuracy: 87%".
    if (_label) ScreenTrace::SetText(*_label, "Accuracy: " + std::to_string(static_cast<int>(accuracy * 100.0f)) + "%");
}

void StageResultLabel::OnStageFinished(int, bool success, bool) {
    // The exact comparison works because the marker is stored and tested as the same literal.
    if (_currentAccuracy != -1.0f || !_label) return;
    ScreenTrace::SetText(*_label, success ? "COMPLETE" : "Try Again");
}
