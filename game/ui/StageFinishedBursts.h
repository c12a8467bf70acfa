#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}
struct StageConfig;

// A celebration after a won stage: the particle system on the same object plays once,
// `stageFinishedDelay` seconds after the stage ends. A lost stage plays nothing; the next stage's spawn
// clears what is still flying.
class StageFinishedBurst : public engine::Component {
public:
    float stageFinishedDelay = 0.0f;

    bool readyToBlink() const { return _readyToBlink; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnStageFinished(int stageId, bool success, bool skipped);
    void OnStageSpawn(int stageId, const StageConfig& config);

    engine::ParticleSystem* _particleSystem = nullptr;
    float _blinkTimer = 0.0f;
    bool _readyToBlink = false;
};

// The confetti over the result screen.
class StageFinishedConfettiController : public StageFinishedBurst {};

// A second burst, timed on its own.
class StageFinishedParticleSystem : public StageFinishedBurst {};
