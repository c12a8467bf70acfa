/*
 * Plays one particle system on two occasions: at once when its own tooth is fixed, and after a
 * delay when a stage is won. The win only resets the timer and clears _blinkedOnEndStage; Update
 * does the waiting and sets the flag again, so each win gives one burst.
 */
#include "game/issues/feedback/ToothFixedParticleSystemController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/StagesController.h"
#include "game/core/Tooth.h"

void ToothFixedParticleSystemController::Awake() {
    _parentTooth = gameObject().GetComponentInParent<Tooth>(true);
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    // Changes the authored field itself: 3 becomes 2 for every later reader. An authored value of
    // 1 or less leaves no wait, and the burst comes on the first Update after the win.
    stageFinishedDelay -= 1.0f;
    _blinkedOnEndStage = true;
    Tooth::ToothFixed.Subscribe(this, &ToothFixedParticleSystemController::OnToothFixed);
    StagesController::StageFinished.Subscribe(this, &ToothFixedParticleSystemController::OnStageFinished);
}

void ToothFixedParticleSystemController::OnDestroy() {
    Tooth::ToothFixed.Unsubscribe(this, &ToothFixedParticleSystemController::OnToothFixed);
    StagesController::StageFinished.Unsubscribe(this, &ToothFixedParticleSystemController::OnStageFinished);
}

void ToothFixedParticleSystemController::OnToothFixed(Tooth* tooth) {
    if (tooth && tooth == _parentTooth && _particleSystem) _particleSystem->Play();
}

void ToothFixedParticleSystemController::OnStageFinished(int, bool success, bool) {
    if (!success || !playOnStageFinished) return;
    // Another win during the wait starts the delay over.
    _stageFinishedBlinkTimer = 0.0f;
    _blinkedOnEndStage = false;
}

void ToothFixedParticleSystemController::Update() {
    if (_blinkedOnEndStage) return;
    _stageFinishedBlinkTimer += engine().time().deltaTime();
    if (_stageFinishedBlinkTimer < stageFinishedDelay) return;
    if (_particleSystem) _particleSystem->Play();
    _blinkedOnEndStage = true;
}
