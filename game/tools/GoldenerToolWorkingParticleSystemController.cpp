#include "game/tools/GoldenerToolWorkingParticleSystemController.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/tools/Tool.h"

void GoldenerToolWorkingParticleSystemController::Inject(const engine::di::Container& container) {
    container.Fill(_config);
}

void GoldenerToolWorkingParticleSystemController::Awake() {
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    Tool::Working.Subscribe(this, &GoldenerToolWorkingParticleSystemController::OnToolWorking);
    SkinsController::SkinSelected.Subscribe(this, &GoldenerToolWorkingParticleSystemController::OnSkinSelected);
}

void GoldenerToolWorkingParticleSystemController::OnDestroy() {
    Tool::Working.Unsubscribe(this, &GoldenerToolWorkingParticleSystemController::OnToolWorking);
    SkinsController::SkinSelected.Unsubscribe(this, &GoldenerToolWorkingParticleSystemController::OnSkinSelected);
}

void GoldenerToolWorkingParticleSystemController::OnToolWorking(bool working) {
    if (!_particleSystem) return;
    if (working)
        _particleSystem->Play();
    else
        _particleSystem->Stop();
}

// A skin without spray colours (a list shorter than the family, reported at load) leaves them as they are.
void GoldenerToolWorkingParticleSystemController::OnSkinSelected(SkinType type, int id) {
    if (type != SkinType::Tooth || !_config || id < 0) return;
    const auto i = static_cast<std::size_t>(id);
    if (i >= _config->teethSprayParticleColorStart.size() || i >= _config->teethSprayParticleColorEnd.size()) return;
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        system->SetStartColor(_config->teethSprayParticleColorStart[i], _config->teethSprayParticleColorEnd[i]);
}
