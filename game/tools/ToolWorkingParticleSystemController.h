#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

// A tool's working effect: the particle system on its object plays exactly while a tool works. Every
// effect hears every tool; only the shown tool's effect is seen.
class ToolWorkingParticleSystemController : public engine::Component {
public:
    void OnToolWorking(bool working);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ParticleSystem* _particleSystem = nullptr;
};
