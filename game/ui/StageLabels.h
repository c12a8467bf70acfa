#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}
struct StageConfig;

// "Level N" for the stage being spawned, N counted from 1.
class CurrentStageLabel : public engine::Component {
public:
    // "Level N" for stage number `stageIndex`; the result screen's title names the stage the same way.
    static std::string Text(int stageIndex);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageSpawn(int stageIndex, const StageConfig& config);

    engine::TextLabel* _label = nullptr;
};

// The number of the stage after the one being played (counted from 1), at the far end of the progress
// bar.
class NextStageLabel : public engine::Component {
public:
    static std::string Text(int stageIndex);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageStarted(int stageIndex, const StageConfig& config);

    engine::TextLabel* _label = nullptr;
};
