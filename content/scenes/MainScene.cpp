#include "content/scenes/MainScene.h"

#include "engine/core/Scene.h"
#include "content/GameAssets.h"
#include "engine/di/SceneContext.h"
#include "game/core/ClientsInstaller.h"
#include "game/core/LightInstaller.h"
#include "game/core/StagesController.h"
#include "game/core/StagesInstaller.h"
#include "game/economy/SkinsInstaller.h"
#include "game/economy/StudioUpgradesInstaller.h"
#include "game/services/FeaturesListInstaller.h"
#include "game/services/RemoteConfigInstaller.h"
#include "game/stress/StressInstaller.h"

namespace {

void AddInstallers(engine::di::SceneContext& context, GameAssets& a) {
    context.AddInstaller<RemoteConfigInstaller>(a.remoteConfig);
    context.AddInstaller<FeaturesListInstaller>(a.featuresList);
    context.AddInstaller<StagesInstaller>(a.stages_control);
    context.AddInstaller<ClientsInstaller>(&a.remoteConfig, a.clients, a.clients_animals, a.clients_more);
    context.AddInstaller<LightInstaller>(&a.remoteConfig, a.light, a.light_tonedDown);
    context.AddInstaller<SkinsInstaller>(&a.remoteConfig, a.skins, a.skinsMoreBling);
    context.AddInstaller<StressInstaller>(&a.remoteConfig, a.stress, a.stress_highStress);
    context.AddInstaller<StudioUpgradesInstaller>(a.studioUpgrades);
}

}  // namespace

void BuildMainScene(engine::Scene& scene, GameAssets& assets) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::di::SceneContext>();
    AddInstallers(context, assets);
    context.Install();

    scene.CreateObject("StagesController").AddComponent<StagesController>();
}
