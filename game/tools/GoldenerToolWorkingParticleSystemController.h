#pragma once

#include "engine/core/Component.h"
#include "game/economy/SkinType.h"

namespace engine {
class ParticleSystem;
}
struct SkinsConfig;

// The goldener's spray: the particle system on its object plays exactly while a tool works (only the
// shown tool's spray is seen), and every system under it takes the spray colours of the tooth skin
// selected now, each particle a random blend between the skin's two.
class GoldenerToolWorkingParticleSystemController : public engine::Component {
public:
    // Handlers.
    void OnToolWorking(bool working);
    void OnSkinSelected(SkinType type, int id);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const SkinsConfig* _config = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
};
