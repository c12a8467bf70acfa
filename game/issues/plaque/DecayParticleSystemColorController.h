#pragma once

#include "engine/core/Component.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

// Tints the particle system on its own object like the plaque: each new particle takes a colour between
// the plaque material's colour and a shade 10% darker. Follows the last layer that picked a colour.
class DecayParticleSystemColorController : public engine::Component {
public:
    static constexpr float kDarkerShade = 0.9f;

    // Handler of Decay.PlaqueMaterialSelected.
    void OnPlaqueMaterialSelected(engine::Material* material);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ParticleSystem* _particleSystem = nullptr;
};
