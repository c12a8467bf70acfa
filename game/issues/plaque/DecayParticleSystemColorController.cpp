/*
 * Copies the colour of the plaque material just picked to the particle system beside it, from
 * Awake's subscription until OnDestroy.
 */
#include "game/issues/plaque/DecayParticleSystemColorController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/issues/plaque/Decay.h"

void DecayParticleSystemColorController::Awake() {
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    Decay::PlaqueMaterialSelected.Subscribe(this, &DecayParticleSystemColorController::OnPlaqueMaterialSelected);
}

void DecayParticleSystemColorController::OnDestroy() {
    // The event is static and outlives this component, so the handler has to be taken off here.
    Decay::PlaqueMaterialSelected.Unsubscribe(this, &DecayParticleSystemColorController::OnPlaqueMaterialSelected);
}

void DecayParticleSystemColorController::OnPlaqueMaterialSelected(engine::Material* material) {
    // Without a system or a material the start colour stays as it was.
    if (!_particleSystem || !material) return;
    const engine::Color color = material->color();
    // All four channels: the darker shade is also a little more see-through.
    _particleSystem->SetStartColor(color, color * kDarkerShade);
}
