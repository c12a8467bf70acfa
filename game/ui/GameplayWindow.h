#pragma once

#include "engine/core/Component.h"

struct StageConfig;
class Window;

// The screen shown while a stage is played (restart, tasks, stress, gold): open from the start of a
// stage to its end, whatever the outcome.
class GameplayWindow : public engine::Component {
public:
    Window* targetWindow() const { return _targetWindow; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageStarted(int stageId, const StageConfig& config);
    void OnStageFinished(int stageId, bool success, bool skipped);

    Window* _targetWindow = nullptr;
};
