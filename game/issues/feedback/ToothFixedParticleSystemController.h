#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}
class Tooth;

// The sparkles of a tooth: a burst when its last issue is fixed, and one more after its own delay
// once the stage is won (the teeth sparkle one after another). Sits on a particle system inside the
// tooth.
class ToothFixedParticleSystemController : public engine::Component {
public:
    // Authored: seconds from the win to this tooth's burst, plus one (the second the win itself takes).
    float stageFinishedDelay = 1.0f;
    bool playOnStageFinished = true;

    // Handlers.
    void OnToothFixed(Tooth* tooth);
    void OnStageFinished(int stage, bool success, bool skipped);

    float stageFinishedBlinkTimer() const { return _stageFinishedBlinkTimer; }
    bool blinkedOnEndStage() const { return _blinkedOnEndStage; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Tooth* _parentTooth = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
    float _stageFinishedBlinkTimer = 0.0f;
    bool _blinkedOnEndStage = true;
};
