/*
 * Plays the particle system once, a set delay after a won stage. StageFinished arms a countdown,
 * Update runs it down, and a spawn request disarms it and clears the particles.
 */
#include "game/ui/StageFinishedBursts.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/StagesController.h"

void StageFinishedBurst::Awake() {
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    StagesController::StageFinished.Subscribe(this, &StageFinishedBurst::OnStageFinished);
    StagesController::RequestStageSpawn.Subscribe(this, &StageFinishedBurst::OnStageSpawn);
}

void StageFinishedBurst::OnDestroy() {
    StagesController::StageFinished.Unsubscribe(this, &StageFinishedBurst::OnStageFinished);
    StagesController::RequestStageSpawn.Unsubscribe(this, &StageFinishedBurst::OnStageSpawn);
}

// The celebration belongs to the result screen: the next stage starts without its confetti.
void StageFinishedBurst::OnStageSpawn(int, const StageConfig&) {
    // Without this, a spawn during the delay would let Update play the old burst in the new stage.
    _readyToBlink = false;
    if (_particleSystem) _particleSystem->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

void StageFinishedBurst::OnStageFinished(int, bool success, bool) {
    if (!success) return;
    _blinkTimer = stageFinishedDelay;
    _readyToBlink = true;
}

void StageFinishedBurst::Update() {
    if (!_readyToBlink) return;
    _blinkTimer -= engine().time().deltaTime();
    // A delay of 0.5 s with frames of 0.2 s leaves 0.3, 0.1, then -0.1, so the burst plays on the
    // third frame.
    if (_blinkTimer > 0.0f) return;
    _readyToBlink = false;
    if (_particleSystem) _particleSystem->Play();
}
