#include "content/scenes/MainScene.h"

#include "engine/core/Scene.h"
#include "content/GameAssets.h"
#include "engine/di/SceneContext.h"
#include "content/screens/MainScreens.h"
#include "content/templates/TemplateRegistry.h"
#include "content/templates/ToolTemplates.h"
#include "game/economy/GoldController.h"
#include "game/economy/GoldInstaller.h"
#include "game/stress/StressController.h"
#include "game/tools/ToolsInstaller.h"
#include "game/ui/LegalLinksInstaller.h"
#include "game/core/ClientsInstaller.h"
#include "game/core/FacesController.h"
#include "game/core/FacesInstaller.h"
#include "game/core/LightInstaller.h"
#include "game/core/StagesController.h"
#include "game/core/StagesInstaller.h"
#include "game/core/TeethController.h"
#include "game/core/TeethInstaller.h"
#include "game/core/TeethStartupAnimationController.h"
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
    context.AddInstaller<TeethInstaller>(a.teeth);
    context.AddInstaller<FacesInstaller>(a.faces);
    context.AddInstaller<TemplatesInstaller>(a.templates);
    context.AddInstaller<LegalLinksInstaller>(a.legalLinks);
    context.AddInstaller<ToolsInstaller>(a.toolsSet);
    context.AddInstaller<GoldInstaller>(a.gold);
}

// The client in the chair: the mouth sits at the origin, facing -Z. The whole client is lifted out of
// place between stages and comes down once a stage starts.
void AddClient(engine::Scene& scene) {
    engine::GameObject& client = scene.CreateObject("Client");
    client.AddComponent<TeethStartupAnimationController>();
    scene.CreateObject("FacesController", &client.transform()).AddComponent<FacesController>();
    scene.CreateObject("TeethController", &client.transform()).AddComponent<TeethController>();
    // The tools ride with the mouth; their movers' pivot sits just behind the teeth. The rig moves
    // itself while it swaps tools, so it hangs from a mount that holds the offset.
    engine::GameObject& mount = scene.CreateObject("ToolsMount", &client.transform());
    mount.transform().SetLocalPosition({0.0f, 0.0f, 2.7f});
    scene.Instantiate(&BuildToolsRig, &mount.transform());
}

}  // namespace

void BuildMainScene(engine::Scene& scene, GameAssets& assets) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::di::SceneContext>();
    AddInstallers(context, assets);
    context.Install();

    scene.CreateObject("StagesController").AddComponent<StagesController>();
    scene.CreateObject("StressController").AddComponent<StressController>();
    scene.CreateObject("GoldController").AddComponent<GoldController>();
    AddClient(scene);
    BuildMainScreens(scene);
}
