/*
 * Places its slot and sets its alpha each time the level's list of kinds arrives; the length of
 * the list matters, not its content.
 */
#include "game/tasks/TaskWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TeethController.h"

void TaskWidget::Awake() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    _transformCached = gameObject().GetComponent<engine::RectTransform>();
    TeethController::DefinedLevelIssues.Subscribe(this, &TaskWidget::OnDefinedLevelIssues);
}

void TaskWidget::OnDestroy() {
    TeethController::DefinedLevelIssues.Unsubscribe(this, &TaskWidget::OnDefinedLevelIssues);
}

void TaskWidget::OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds) {
    const int m = static_cast<int>(kinds.size());
    if (_canvasGroup) _canvasGroup->SetAlpha(taskOrder < m ? 1.0f : 0.0f);
    _currentAmountOfTasks = m;
    // With three kinds, slots 0, 1 and 2 land at -200, 0 and 200. The shift per task must stay
    // half the slot distance, or the row is no longer centred.
    const float x =
        _distanceBetweenTasks * static_cast<float>(taskOrder) - _moveLeftPerTaskDistance * static_cast<float>(m - 1);
    if (_transformCached) _transformCached->SetAnchoredPosition({x, 0.0f});
}
