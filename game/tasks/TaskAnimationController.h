#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Animator;
}

// Animates the task frame through the animator flag "Showing": it blinks off for half a second between
// two cleaning stages, comes on with the first and goes off after the last.
class TaskAnimationController : public engine::Component {
public:
    static constexpr float kHiddenBetweenStages = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    engine::Routine ShowAgainLater();

    engine::Animator* _animator = nullptr;
    std::uint64_t _showAgain = 0;
};
