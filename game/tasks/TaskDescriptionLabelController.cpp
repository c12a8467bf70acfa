/*
 * Drives one text label from three game events. A change of cleaning stage blanks the label and
 * starts a routine that looks up and writes the new line after a delay; the other two events only
 * clear what is shown or waiting. The id of the last routine started is kept, so that a later
 * event can stop it before it writes.
 */
#include "game/tasks/TaskDescriptionLabelController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"

void TaskDescriptionLabelController::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::StageStarted.Subscribe(this, &TaskDescriptionLabelController::OnStageStarted);
    TeethController::CleaningStageChanged.Subscribe(this, &TaskDescriptionLabelController::OnCleaningStageChanged);
    TeethController::AllTeethFixed.Subscribe(this, &TaskDescriptionLabelController::OnAllTeethFixed);
}

void TaskDescriptionLabelController::Start() { SetText(""); }

void TaskDescriptionLabelController::OnDestroy() {
    StagesController::StageStarted.Unsubscribe(this, &TaskDescriptionLabelController::OnStageStarted);
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskDescriptionLabelController::OnCleaningStageChanged);
    TeethController::AllTeethFixed.Unsubscribe(this, &TaskDescriptionLabelController::OnAllTeethFixed);
}

const std::string& TaskDescriptionLabelController::TextOf(ToothIssueDefinition kind) const {
    // Static, so the reference returned for a kind without a line stays valid after the call.
    static const std::string none;
    switch (kind) {
        case ToothIssueDefinition::Plaque: return _plaqueText;
        case ToothIssueDefinition::Caries: return _cariesText;
        case ToothIssueDefinition::Decay: return _decayText;
        case ToothIssueDefinition::GoldenGrill: return _goldenFrillsText;
        case ToothIssueDefinition::Braces: return _bracesText;
        case ToothIssueDefinition::Engravings: return _engraveText;
        case ToothIssueDefinition::ShapeChange: return _sharpenText;
        default: return none;  // destruction and water have no line
    }
}

void TaskDescriptionLabelController::SetText(const std::string& text) {
    // Without a label on the object the text is dropped here, so the handlers need no check of
    // their own.
    if (_label) _label->SetText(text);
}

void TaskDescriptionLabelController::OnStageStarted(int, const StageConfig&) { SetText(""); }

void TaskDescriptionLabelController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    // Stops the line still waiting and clears its id in one step. Without this, changes at 0.0 s
    // and 0.4 s would show the first line at 1.0 s and replace it at 1.4 s.
    StopRoutine(std::exchange(_pending, 0));
    SetText("");
    _pending = StartRoutine(ShowLater(current));
}

void TaskDescriptionLabelController::OnAllTeethFixed() {
    // A line still waiting would otherwise appear after the last tooth is done.
    StopRoutine(std::exchange(_pending, 0));
    SetText("");
}

// The kind is taken by value because the routine goes on after the handler that started it has
// returned.
engine::Routine TaskDescriptionLabelController::ShowLater(ToothIssueDefinition kind) {
    co_await engine::WaitSeconds(kTextDelay);
    SetText(TextOf(kind));
}
