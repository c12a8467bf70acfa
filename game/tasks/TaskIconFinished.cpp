/*
 * Counts the changes of cleaning stage to learn how many tasks are done, and shows the image once
 * that count passes taskOrder.
 */
#include "game/tasks/TaskIconFinished.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/TeethController.h"

void TaskIconFinished::Awake() {
    _targetImage = gameObject().GetComponent<engine::Image>();
    if (_targetImage) _targetImage->SetEnabled(false);
    TeethController::CleaningStageChanged.Subscribe(this, &TaskIconFinished::OnCleaningStageChanged);
}

void TaskIconFinished::OnDestroy() {
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskIconFinished::OnCleaningStageChanged);
}

void TaskIconFinished::OnCleaningStageChanged(ToothIssueDefinition, ToothIssueDefinition previous, int) {
    // A change with no previous stage restarts the count at 0. Going from None to Plaque and then
    // to Caries gives 1, so order 0 is marked and order 1 is not.
    _finishedTasksAmount = previous != ToothIssueDefinition::None ? _finishedTasksAmount + 1 : 0;
    if (_targetImage) _targetImage->SetEnabled(taskOrder < _finishedTasksAmount);
}
