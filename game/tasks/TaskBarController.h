#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
struct StageConfig;

// The task row as two fixed layouts, for stages of two or three tasks. In each layout the children from
// position 1 on are the task icons (position 0 is free for a background); a frame moves from icon to
// icon as the tasks are done.
class TaskBarController : public engine::Component {
public:
    static constexpr float kCompleteDelay = 0.3f;  // lets the frame's hide animation play first

    engine::GameObject* twoTasks = nullptr;
    engine::GameObject* threeTasks = nullptr;
    engine::Animator* taskFrame = nullptr;  // triggers "Show" and "Hide"
    std::string taskNotCompleteSprite;
    std::string taskCompleteSprite;
    int currentTask = 1;  // the child of the layout that holds the task in progress
    const StageConfig* stage = nullptr;

    // Shows the layout for `amountOfTasks` (1 hides both; other counts leave them as they are).
    void Init(int amountOfTasks);
    void CompleteTask();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageSpawn(int stageId, const StageConfig& config);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    void OnStageFinished(int stageId, bool success, bool skipped);
    engine::Routine CompleteTaskLater();
    // Shows `sprite` on child `index` of `layout`, if there is one.
    void SetIconSprite(engine::GameObject& layout, int index, const std::string& sprite);
    void MoveFrameTo(engine::GameObject& layout, int index);
    void MoveFrameTo(const engine::GameObject& target);

    int _amountOfTasks = 0;
};
