/*
 * Adds the skin's colours to the base class's control of the spray. The container fills in the
 * config, and the id of a selected tooth skin serves as an index into its two colour lists.
 */
#include "game/tools/GoldenerToolWorkingParticleSystemController.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"

void GoldenerToolWorkingParticleSystemController::Inject(const engine::di::Container& container) {
    container.Fill(_config);
}

void GoldenerToolWorkingParticleSystemController::Awake() {
    // The override replaces the base version, so the base's own set-up runs only because of this
    // call.
    ToolWorkingParticleSystemController::Awake();
    SkinsController::SkinSelected.Subscribe(this, &GoldenerToolWorkingParticleSystemController::OnSkinSelected);
}

void GoldenerToolWorkingParticleSystemController::OnDestroy() {
    ToolWorkingParticleSystemController::OnDestroy();
    SkinsController::SkinSelected.Unsubscribe(this, &GoldenerToolWorkingParticleSystemController::OnSkinSelected);
}

// A skin without spray colours (a list shorter than the family, reported at load) leaves them as they are.
void GoldenerToolWorkingParticleSystemController::OnSkinSelected(SkinType type, int id) {
    // A negative id has to be turned away before the cast, which would make it a huge index.
    if (type != SkinType::Tooth || !_config || id < 0) return;
    const auto i = static_cast<std::size_t>(id);
    // Both lists are checked because their lengths may differ: with 5 start colours and 4 end
    // colours, id 4 changes nothing.
    if (i >= _config->teethSprayParticleColorStart.size() || i >= _config->teethSprayParticleColorEnd.size()) return;
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        system->SetStartColor(_config->teethSprayParticleColorStart[i], _config->teethSprayParticleColorEnd[i]);
}
