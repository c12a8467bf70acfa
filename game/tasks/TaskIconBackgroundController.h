#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

// The disc behind a task's icon: it grows while its task is the cleaning stage in progress.
class TaskIconBackgroundController : public engine::Component {
public:
    static constexpr float _showingScale = 2.2f;
    static constexpr float _showingLerpSpeed = 3.0f;

    int taskOrder = 0;

    bool showing() const { return _showing; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

    engine::Transform* _transformCached = nullptr;
    ToothIssueDefinition _assosiatedIssue = ToothIssueDefinition::None;
    bool _showing = false;
};
