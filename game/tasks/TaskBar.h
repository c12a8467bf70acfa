#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
}  // namespace engine
struct StageConfig;

// The row of task icons of the gameplay screen, one per task of the stage. The task in progress sits
// under a fixed frame; when a task is done its icon shows the finished picture and the row slides left
// to bring the next one under the frame, then opens a gap around it.
//
// Geometry, with s the spacing and icons 100 units wide: the row is n·(s + 100) wide, icon i starts at
// (s + 100)·i from the row's left edge (the ones after the first 2s further), and the row's anchored
// position starts at W/2 − 50, which puts the first icon on the row's anchor point, under the frame.
class TaskBar : public engine::Component {
public:
    static constexpr float kElementSize = 100.0f;
    static constexpr float kElementHeight = 25.0f;  // icons' anchored height in the row
    static constexpr float kSlideTime = 0.7f;
    static constexpr float kExpandDelay = 0.3f;
    static constexpr float kExpandTime = 0.5f;

    engine::Template taskElement;           // one task icon: an object with an Image
    engine::Animator* taskFrame = nullptr;  // triggers "Show" and "Hide"
    std::string taskCompleteSprite;
    float elementSpacing = 20.0f;
    engine::RectTransform* taskBarPivot = nullptr;  // the row
    engine::RectTransform* decoBar = nullptr;       // the strip under the row
    int currentTask = 0;
    std::vector<engine::Image*> taskElementIcons;
    std::vector<engine::GameObject*> taskElements;
    int amountOfTasks = 0;
    ToothIssueDefinition currentIssue = ToothIssueDefinition::None;

    // Builds the row for the spawned stage's task count.
    void InitElements();
    // Marks the task in progress as done and moves on to the next one.
    void CompleteTask();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageSpawn(int stageId, const StageConfig& config);
    void OnStageStarted(int stageId, const StageConfig& config);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    void OnStageFinished(int stageId, bool success, bool skipped);

    void RemoveElements();
    float RowX() const;
    void SetRowX(float x);
    float SlotX(int index, float offset) const { return offset + (elementSpacing + kElementSize) * index; }
    engine::Routine SlideAndExpand(float start, float end);

    std::uint64_t _slide = 0;
};
