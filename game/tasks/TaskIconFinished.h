#pragma once

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Image;
}

// The check mark on a finished task: tasks before the cleaning stage in progress are done. Needs an
// Image on its object; hidden until its task is done.
class TaskIconFinished : public engine::Component {
public:
    int taskOrder = 0;

    int finishedTasksAmount() const { return _finishedTasksAmount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

    engine::Image* _targetImage = nullptr;
    int _finishedTasksAmount = 0;
};
