#pragma once

#include "game/economy/SkinType.h"
#include "game/tools/ToolWorkingParticleSystemController.h"

struct SkinsConfig;

// The goldener's spray: plays exactly while a tool works, as every working effect does, and every
// system under it takes the spray colours of the tooth skin selected now, each particle a random blend
// between the skin's two.
class GoldenerToolWorkingParticleSystemController : public ToolWorkingParticleSystemController {
public:
    // Handler of SkinsController.SkinSelected.
    void OnSkinSelected(SkinType type, int id);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const SkinsConfig* _config = nullptr;
};
