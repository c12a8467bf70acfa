/*
 * Builds a row of icons for a stage and moves it along as cleaning stages end. The task count is
 * taken at spawn, and the icons are created from it when the stage starts, so the spawn event has
 * to come first. Each finished cleaning stage runs CompleteTask, which changes the icon, advances
 * currentTask and starts the SlideAndExpand routine. That routine works on the icon list over many
 * frames, so it is stopped before the list is emptied.
 */
#include "game/tasks/TaskBar.h"

#include <glm/common.hpp>
#include <utility>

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
float Fraction(float remaining, float duration) { return glm::clamp((1.0f - remaining) / duration, 0.0f, 1.0f); }
}  // namespace

void TaskBar::Awake() {
    StagesController::RequestStageSpawn.Subscribe(this, &TaskBar::OnStageSpawn);
    StagesController::StageStarted.Subscribe(this, &TaskBar::OnStageStarted);
    TeethController::CleaningStageChanged.Subscribe(this, &TaskBar::OnCleaningStageChanged);
    StagesController::StageFinished.Subscribe(this, &TaskBar::OnStageFinished);
}

void TaskBar::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &TaskBar::OnStageSpawn);
    StagesController::StageStarted.Unsubscribe(this, &TaskBar::OnStageStarted);
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskBar::OnCleaningStageChanged);
    StagesController::StageFinished.Unsubscribe(this, &TaskBar::OnStageFinished);
}

void TaskBar::OnStageSpawn(int, const StageConfig& config) { amountOfTasks = CountTasks(config); }

void TaskBar::OnStageStarted(int, const StageConfig&) { InitElements(); }

void TaskBar::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int) {
    if (taskFrame) taskFrame->SetTrigger("Hide");
    currentIssue = current;
    // With no previous stage the first task is only beginning, so there is nothing to mark as
    // done.
    if (previous != ToothIssueDefinition::None) CompleteTask();
}

void TaskBar::OnStageFinished(int, bool, bool) {
    RemoveElements();
    if (taskBarPivot) taskBarPivot->gameObject().SetActive(false);
}

// Reads as 0 without a row, so CompleteTask can still do its sums.
float TaskBar::RowX() const { return taskBarPivot ? taskBarPivot->anchoredPosition().x : 0.0f; }

void TaskBar::SetRowX(float x) {
    if (taskBarPivot) taskBarPivot->SetAnchoredPosition({x, 0.0f});
}

void TaskBar::RemoveElements() {
    // The slide has to stop first: it uses the pointers in taskElements again after each wait, and
    // they are about to be destroyed.
    StopRoutine(std::exchange(_slide, 0));
    for (engine::GameObject* element : taskElements) scene().Destroy(*element);
    taskElements.clear();
    taskElementIcons.clear();
}

void TaskBar::InitElements() {
    if (!taskBarPivot) return;
    // A second start of the same stage builds the row afresh.
    RemoveElements();
    taskBarPivot->gameObject().SetActive(true);
    currentTask = 0;

    const float s = elementSpacing;
    // Each icon brings one spacing with it: three tasks at a spacing of 20 give 3 * 120 = 360.
    const float width = static_cast<float>(amountOfTasks) * (s + kElementSize);
    taskBarPivot->SetSizeDelta({width, kElementSize});
    if (decoBar) decoBar->SetSizeDelta({width, 10.0f});

    for (int i = 0; i < amountOfTasks; ++i) {
        engine::GameObject* element = scene().Instantiate(taskElement, &taskBarPivot->transform());
        // A failed instantiation leaves a shorter row. The two lists still match in length,
        // because each pass adds to both.
        if (!element) break;
        // Later icons start 2s further right, which opens the gap after the first: at a spacing of
        // 20 they stand at 0, 160 and 280.
        if (auto* rect = element->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({SlotX(i, i == 0 ? 0.0f : 2.0f * s), kElementHeight});
        taskElements.push_back(element);
        // This can be null when the element has no Image, so CompleteTask tests the entry before
        // using it.
        taskElementIcons.push_back(element->GetComponentInChildren<engine::Image>(true));
    }
    // For three tasks at a spacing of 20 this is 180 - 50 = 130.
    SetRowX(width / 2.0f - kElementSize / 2.0f);
    if (taskFrame) taskFrame->SetTrigger("Show");
}

void TaskBar::CompleteTask() {
    const int k = currentTask;
    const float s = elementSpacing;
    const float x = RowX();
    // At a spacing of 20 the row moves 160 while more than one task is left after this one,
    // otherwise 120. With three tasks, the first completion moves it 160 and the second 120.
    const float target = x - kElementSize - (amountOfTasks > Saturating::Add(k, 2) ? 3.0f * s : s);
    // A stage can run more cleaning stages than it counted tasks: past the last icon only the row moves.
    if (k >= 0 && k < static_cast<int>(taskElementIcons.size()) && taskElementIcons[static_cast<std::size_t>(k)])
        taskElementIcons[static_cast<std::size_t>(k)]->SetSprite(taskCompleteSprite);
    // Must advance before the routine spreads the icons, since the routine reads currentTask to
    // place the gaps.
    currentTask = Saturating::Add(k, 1);
    // A completion during the previous slide takes over from where the row is.
    StopRoutine(std::exchange(_slide, 0));
    _slide = StartRoutine(SlideAndExpand(x, target));
}

engine::Routine TaskBar::SlideAndExpand(float start, float end) {
    const engine::Time& time = engine().time();
    // The last pass has t at or below zero, where the clamped fraction is 1, so the row ends
    // exactly on its target.
    for (float t = kSlideTime; t > 0.0f;) {
        t -= time.deltaTime();
        SetRowX(glm::mix(start, end, Fraction(t, kSlideTime)));
        co_await engine::NextFrame();
    }
    // Answers the "Hide" sent when the cleaning stage changed, now that the row stands still.
    if (taskFrame) taskFrame->SetTrigger("Show");

    co_await engine::WaitSeconds(kExpandDelay);
    const float s = elementSpacing;
    for (float t = kExpandTime; t > 0.0f;) {
        t -= time.deltaTime();
        const float f = Fraction(t, kExpandTime);
        // The icon in progress is shifted by 2s and the one after it by 4s. With three icons, a
        // spacing of 20 and currentTask at 1, the slots are 0, 160 and 320.
        const int next = Saturating::Add(currentTask, 1);
        for (std::size_t i = 0; i < taskElements.size(); ++i) {
            auto* rect = taskElements[i]->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            const int index = static_cast<int>(i);
            // The gap opens on both sides of the task in progress.
            const float offset = index == currentTask ? 2.0f * s : index == next ? 4.0f * s : 0.0f;
            rect->SetAnchoredPosition({glm::mix(rect->anchoredPosition().x, SlotX(index, offset), f), kElementHeight});
        }
        co_await engine::NextFrame();
    }
}
