/*
 * Keeps the count of work left in a cleaning stage and writes it on a child label. The level's
 * list ties the object to a kind, a stage change sets the count and shows or hides the object, and
 * fixes lower the count. UpdateText enlarges the label at each write and Update shrinks it back.
 * The list has to arrive before the stage change that is compared with it.
 */
#include "game/tasks/TaskNumberController.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"

void TaskNumberController::Awake() {
    _numberLabel = gameObject().GetComponentInChildren<engine::TextLabel>(true);
    if (_numberLabel) _textTransform = &_numberLabel->transform();
    _gameobjectCached = &gameObject();
    _gameobjectCached->SetActive(false);
    TeethController::DefinedLevelIssues.Subscribe(this, &TaskNumberController::OnDefinedLevelIssues);
    TeethController::CleaningStageChanged.Subscribe(this, &TaskNumberController::OnCleaningStageChanged);
    Tooth::IssueFixed.Subscribe(this, &TaskNumberController::OnIssueFixed);
}

void TaskNumberController::OnDestroy() {
    TeethController::DefinedLevelIssues.Unsubscribe(this, &TaskNumberController::OnDefinedLevelIssues);
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskNumberController::OnCleaningStageChanged);
    Tooth::IssueFixed.Unsubscribe(this, &TaskNumberController::OnIssueFixed);
}

void TaskNumberController::OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds) {
    // The kind stays None, which OnCleaningStageChanged handles by hiding the object before it
    // compares kinds.
    if (taskOrder == -1) return;
    const auto k = static_cast<std::size_t>(taskOrder);
    _assosiatedIssue = taskOrder >= 0 && k < kinds.size() ? kinds[k] : ToothIssueDefinition::None;
}

void TaskNumberController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int count) {
    // None must be caught here: it would equal the kind of a number past the end of the list and
    // show it.
    if (current == ToothIssueDefinition::Engravings || current == ToothIssueDefinition::None) {
        _gameobjectCached->SetActive(false);
        return;
    }
    _gameobjectCached->SetActive(current == _assosiatedIssue);
    // The count is taken even when the object has just been hidden for belonging to another kind.
    _amount = count;
    UpdateText();
}

void TaskNumberController::OnIssueFixed(Tooth*, ToothIssueDefinition kind) {
    // With taskOrder -1 the fixes of every kind lower the count.
    if (kind != _assosiatedIssue && taskOrder != -1) return;
    --_amount;
    // The last fix leaves "x1": the task's check mark says the rest.
    if (_amount > 0) UpdateText();
}

void TaskNumberController::UpdateText() {
    if (!_numberLabel) return;
    _numberLabel->SetText("x" + std::to_string(_amount));
    // Each write restarts the bounce at full size, even if the last one is still shrinking.
    _textTransform->SetLocalScale(glm::vec3(_sizeBounce));
}

void TaskNumberController::Update() {
    if (!_textTransform) return;
    // A frame of 0.1 s gives a share of 0.2, which takes a scale of 1.5 to 1.4. The clamp keeps a
    // frame longer than half a second from shrinking the text below 1.
    const float t = std::clamp(engine().time().deltaTime() * _lerpSpeed, 0.0f, 1.0f);
    _textTransform->SetLocalScale(glm::mix(_textTransform->localScale(), glm::vec3(1.0f), t));
}
