#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}
struct StageConfig;

// The result screen's title, "Level N" with the stage number counted from 1; hidden while a stage runs.
class StageFinishedWindowStageLabel : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageSpawn(int stageId, const StageConfig& config);
    void OnStageFinished(int stageId, bool success, bool skipped);

    engine::TextLabel* _label = nullptr;
};
