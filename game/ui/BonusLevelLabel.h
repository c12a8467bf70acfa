#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}
struct StageConfig;

// The bonus-stage badge: shown from the spawn of a bonus stage; once play starts it pulses for 2 s and
// then shrinks away.
class BonusLevelLabel : public engine::Component {
public:
    static constexpr float _showTime = 12.0f;  // in pulse phase: 2 s at _speed
    static constexpr float _speed = 6.0f;
    static constexpr float _amplitude = 0.1f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnStageSpawn(int stageIndex, const StageConfig& config);
    void OnStageStarted(int stageIndex, const StageConfig& config);

    engine::Transform* _transformCached = nullptr;
    engine::TextLabel* _label = nullptr;
    float _showTimer = 0.0f;
};
