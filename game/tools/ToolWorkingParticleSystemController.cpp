/*
 * Plays or stops the particle system on its own object whenever the static Tool::Working event is
 * raised. The subscription made in Awake is matched by the one released in OnDestroy.
 */
#include "game/tools/ToolWorkingParticleSystemController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/tools/Tool.h"

void ToolWorkingParticleSystemController::Awake() {
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    Tool::Working.Subscribe(this, &ToolWorkingParticleSystemController::OnToolWorking);
}

void ToolWorkingParticleSystemController::OnDestroy() {
    Tool::Working.Unsubscribe(this, &ToolWorkingParticleSystemController::OnToolWorking);
}

void ToolWorkingParticleSystemController::OnToolWorking(bool working) {
    // The lookup in Awake may have found nothing; the event is then ignored.
    if (!_particleSystem) return;
    if (working)
        _particleSystem->Play();
    else
        _particleSystem->Stop();
}
