/*
 * Shows task progress by switching between two prepared layouts and placing one frame over their
 * children. A stage spawn leads to Init, which picks the layout, resets its icons and puts the
 * frame on the first. When a cleaning stage ends, the frame is told to hide, and after a delay
 * CompleteTask marks the icon, moves the frame and shows it again. currentTask carries the
 * position between these calls and returns to 1 when a stage finishes, not in Init.
 */
#include "game/tasks/TaskBarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Saturating.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/tasks/TaskCount.h"

namespace {

// The point of the screen that the element's pivot marks, in canvas units.
glm::vec2 PivotPoint(const engine::RectTransform& rect) {
    // A rectangle from (100, 50) with size (200, 100) and a pivot of (0.5, 0.5) gives the point
    // (200, 100).
    const engine::UiRect r = rect.canvasRect();
    return r.min + r.size * rect.pivot();
}

// Canvas units per unit of the element's parent.
glm::vec2 ParentScale(const engine::RectTransform& rect) {
    const glm::vec2 local = rect.rect().size;
    const glm::vec2 onCanvas = rect.canvasRect().size;
    const glm::vec3 own = rect.transform().localScale();
    glm::vec2 scale{1.0f};
    // Dividing the canvas size by the local size leaves the combined scale, and dividing by the
    // element's own scale leaves the parent's: 100 on canvas, 100 local and an own scale of 2 give
    // 0.5. An axis with a zero size or scale keeps 1, which avoids a division by zero.
    for (int axis = 0; axis < 2; ++axis)
        if (local[axis] != 0.0f && own[axis] != 0.0f) scale[axis] = onCanvas[axis] / local[axis] / own[axis];
    return scale;
}

}  // namespace

void TaskBarController::Awake() {
    StagesController::RequestStageSpawn.Subscribe(this, &TaskBarController::OnStageSpawn);
    TeethController::CleaningStageChanged.Subscribe(this, &TaskBarController::OnCleaningStageChanged);
    StagesController::StageFinished.Subscribe(this, &TaskBarController::OnStageFinished);
}

void TaskBarController::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &TaskBarController::OnStageSpawn);
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskBarController::OnCleaningStageChanged);
    StagesController::StageFinished.Unsubscribe(this, &TaskBarController::OnStageFinished);
}

void TaskBarController::OnStageSpawn(int, const StageConfig& config) {
    // Keeps the address and not a copy, so the configuration must live as long as stage is read.
    stage = &config;
    Init(CountTasks(config));
}

void TaskBarController::OnCleaningStageChanged(ToothIssueDefinition, ToothIssueDefinition previous, int) {
    // The first cleaning stage finishes no task, and Init has already shown the frame.
    if (previous == ToothIssueDefinition::None) return;
    if (taskFrame) taskFrame->SetTrigger("Hide");
    StartRoutine(CompleteTaskLater());
}

void TaskBarController::OnStageFinished(int, bool, bool) { currentTask = 1; }

engine::Routine TaskBarController::CompleteTaskLater() {
    co_await engine::WaitSeconds(kCompleteDelay);
    CompleteTask();
}

void TaskBarController::Init(int amountOfTasks) {
    _amountOfTasks = amountOfTasks;
    // Both pointers stay null for counts other than 2 and 3. A count of 1 has its own branch
    // below, and the rest only trigger "Show".
    engine::GameObject* shown = amountOfTasks == 2 ? twoTasks : amountOfTasks == 3 ? threeTasks : nullptr;
    engine::GameObject* hidden = amountOfTasks == 2 ? threeTasks : amountOfTasks == 3 ? twoTasks : nullptr;
    if (amountOfTasks == 1) {
        if (twoTasks) twoTasks->SetActive(false);
        if (threeTasks) threeTasks->SetActive(false);
        // A single task has no layout, so the frame goes to this controller's own object.
        MoveFrameTo(gameObject());
    } else if (shown) {
        shown->SetActive(true);
        if (hidden) hidden->SetActive(false);
        MoveFrameTo(*shown, 1);
        // Clears the finished pictures that an earlier stage may have left on this layout.
        // Children without an Image are passed over.
        for (int i = 1; i < shown->transform().childCount(); ++i) SetIconSprite(*shown, i, taskNotCompleteSprite);
    }
    if (taskFrame) taskFrame->SetTrigger("Show");
}

void TaskBarController::CompleteTask() {
    if (_amountOfTasks == 2 && twoTasks) {
        // Calls with currentTask at 1 and at 2 both get through, and both leave the frame on child
        // 2.
        if (currentTask > 2) return;
        // The two-task layout always marks its first icon; the second is done when the stage is.
        SetIconSprite(*twoTasks, 1, taskCompleteSprite);
        MoveFrameTo(*twoTasks, 2);
    } else if (_amountOfTasks == 3 && threeTasks) {
        // Beyond the third task nothing is marked, and no "Show" follows the "Hide" already sent.
        if (currentTask > 3) return;
        SetIconSprite(*threeTasks, currentTask, taskCompleteSprite);
        // After the third task the frame goes one past the icons, to the layout's end marker.
        MoveFrameTo(*threeTasks, Saturating::Add(currentTask, 1));
    }
    currentTask = Saturating::Add(currentTask, 1);
    if (taskFrame) taskFrame->SetTrigger("Show");
}

void TaskBarController::SetIconSprite(engine::GameObject& layout, int index, const std::string& sprite) {
    if (index < 0 || index >= layout.transform().childCount()) return;
    if (auto* image = layout.transform().GetChild(index)->gameObject().GetComponent<engine::Image>())
        image->SetSprite(sprite);
}

void TaskBarController::MoveFrameTo(engine::GameObject& layout, int index) {
    // An index without a child leaves the frame where it is, so a layout with no end marker is
    // accepted.
    if (index < 0 || index >= layout.transform().childCount()) return;
    MoveFrameTo(layout.transform().GetChild(index)->gameObject());
}

void TaskBarController::MoveFrameTo(const engine::GameObject& target) {
    if (!taskFrame) return;
    auto* frame = taskFrame->gameObject().GetComponent<engine::RectTransform>();
    const auto* to = target.GetComponent<engine::RectTransform>();
    if (!frame || !to) return;
    // The distance is measured on the canvas, so frame and target may have different parents.
    // anchoredPosition counts in the parent's units, hence the division: 120 canvas units at a
    // parent scale of 0.5 become 240.
    const glm::vec2 delta = (PivotPoint(*to) - PivotPoint(*frame)) / ParentScale(*frame);
    // Adding the difference to the present position makes the result independent of where the
    // frame is anchored.
    frame->SetAnchoredPosition(frame->anchoredPosition() + delta);
}
