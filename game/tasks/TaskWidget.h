#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// One slot of a task row that shows as many slots as the stage has issue kinds, centred: slot k of m
// sits at 200·k − 100·(m − 1), and slots past the stage's kinds are transparent.
class TaskWidget : public engine::Component {
public:
    static constexpr float _distanceBetweenTasks = 200.0f;
    static constexpr float _moveLeftPerTaskDistance = 100.0f;

    int taskOrder = 0;  // which task position this slot shows

    int currentAmountOfTasks() const { return _currentAmountOfTasks; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds);

    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::RectTransform* _transformCached = nullptr;
    int _currentAmountOfTasks = 0;
};
