/*
 * Eases the object's scale between 1 and a larger size. The level's list of kinds gives the disc
 * its kind, each change of cleaning stage is compared with it to set a flag, and Update moves the
 * scale towards the size the flag picks. The list has to arrive before the stage change that is
 * compared with it.
 */
#include "game/tasks/TaskIconBackgroundController.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/TeethController.h"

void TaskIconBackgroundController::Awake() {
    _transformCached = &transform();
    TeethController::DefinedLevelIssues.Subscribe(this, &TaskIconBackgroundController::OnDefinedLevelIssues);
    TeethController::CleaningStageChanged.Subscribe(this, &TaskIconBackgroundController::OnCleaningStageChanged);
}

void TaskIconBackgroundController::OnDestroy() {
    TeethController::DefinedLevelIssues.Unsubscribe(this, &TaskIconBackgroundController::OnDefinedLevelIssues);
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskIconBackgroundController::OnCleaningStageChanged);
}

void TaskIconBackgroundController::OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds) {
    const auto k = static_cast<std::size_t>(taskOrder);
    // A position below 0 or past the end of the list gives None, which never counts as showing.
    _assosiatedIssue = taskOrder >= 0 && k < kinds.size() ? kinds[k] : ToothIssueDefinition::None;
}

void TaskIconBackgroundController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    // Without the test for None, a disc that has no kind would grow when no stage is in progress.
    _showing = current == _assosiatedIssue && current != ToothIssueDefinition::None;
}

void TaskIconBackgroundController::Update() {
    // The share of the remaining way covered in this frame: at 0.02 s it is 0.06, which takes a
    // scale of 1 to 1.072. The clamp stops a frame longer than a third of a second from
    // overshooting.
    const float t = std::clamp(engine().time().deltaTime() * _showingLerpSpeed, 0.0f, 1.0f);
    const glm::vec3 target(_showing ? _showingScale : 1.0f);
    _transformCached->SetLocalScale(glm::mix(_transformCached->localScale(), target, t));
}
