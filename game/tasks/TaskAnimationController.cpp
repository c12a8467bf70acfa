/*
 * Translates changes of cleaning stage into the animator's "Showing" flag. A change from one stage
 * to another clears the flag and starts a routine that sets it again later, while the first and
 * last changes set it directly. The id in _showAgain lets a newer change cancel that routine.
 */
#include "game/tasks/TaskAnimationController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "game/core/TeethController.h"

void TaskAnimationController::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
    TeethController::CleaningStageChanged.Subscribe(this, &TaskAnimationController::OnCleaningStageChanged);
}

void TaskAnimationController::OnDestroy() {
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskAnimationController::OnCleaningStageChanged);
}

void TaskAnimationController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int) {
    if (!_animator) return;
    // A pending "show again" belongs to the change before; the newest change decides.
    StopRoutine(std::exchange(_showAgain, 0));
    constexpr auto None = ToothIssueDefinition::None;
    if (current != None && previous != None) {
        _animator->SetBool("Showing", false);
        _showAgain = StartRoutine(ShowAgainLater());
    } else {
        // The previous stage decides here: None means the first stage is starting, anything else
        // that the last one has ended.
        _animator->SetBool("Showing", previous == None);
    }
}

engine::Routine TaskAnimationController::ShowAgainLater() {
    // The animator needs no test after the wait, because the routine is started only once it has
    // been found.
    co_await engine::WaitSeconds(kHiddenBetweenStages);
    _animator->SetBool("Showing", true);
}
