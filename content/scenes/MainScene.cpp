#include "content/scenes/MainScene.h"

#include "content/GameAssets.h"
#include "content/screens/MainScreens.h"
#include "content/templates/TemplateRegistry.h"
#include "content/templates/ToolTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/audio/HapticFeedbackController.h"
#include "game/audio/HapticFeedbackInstaller.h"
#include "game/audio/MusicController.h"
#include "game/audio/MusicInstaller.h"
#include "game/audio/SFXController.h"
#include "game/audio/SFXInstaller.h"
#include "game/core/CameraController.h"
#include "game/core/CameraInstaller.h"
#include "game/core/ClientsInstaller.h"
#include "game/core/FacesController.h"
#include "game/core/FacesInstaller.h"
#include "game/core/LightController.h"
#include "game/core/LightInstaller.h"
#include "game/core/StagesController.h"
#include "game/core/StagesInstaller.h"
#include "game/core/TeethController.h"
#include "game/core/TeethInstaller.h"
#include "game/core/TeethStartupAnimationController.h"
#include "game/economy/ClientsController.h"
#include "game/debug/ScriptableInspectorInstaller.h"
#include "game/economy/GoldController.h"
#include "game/economy/GoldInstaller.h"
#include "game/economy/SkinsController.h"
#include "game/economy/SkinsInstaller.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/economy/StudioUpgradesInstaller.h"
#include "game/issues/braces/BracesInstaller.h"
#include "game/issues/caries/HoleInstaller.h"
#include "game/issues/dead_tooth/DeadToothInstaller.h"
#include "game/issues/grills/GoldenGrillsInstaller.h"
#include "game/issues/engraving/EngraveController.h"
#include "game/issues/engraving/EngravingInstaller.h"
#include "game/issues/destruction/DestructionBlinkMaterialController.h"
#include "game/issues/destruction/DestructionInstaller.h"
#include "game/issues/plaque/DecayInstaller.h"
#include "game/issues/sharpening/SharpeningBlinkingMaterialController.h"
#include "game/issues/sharpening/SharpeningInstaller.h"
#include "game/issues/water/WaterInstaller.h"
#include "game/services/AdsController.h"
#include "game/services/AdsInstaller.h"
#include "game/services/AnalyticsController.h"
#include "game/services/FeaturesListInstaller.h"
#include "game/services/LocalNotificationsController.h"
#include "game/services/LocalNotificationsInstaller.h"
#include "game/services/LocalNotificationsService.h"
#include "game/services/RateUsController.h"
#include "game/services/RemoteConfigInstaller.h"
#include "game/stress/EmojisController.h"
#include "game/stress/EmojisInstaller.h"
#include "game/stress/StressController.h"
#include "game/stress/StressInstaller.h"
#include "game/tools/ToolsInstaller.h"
#include "game/ui/LegalLinksInstaller.h"

namespace {

// How far into the mouth the camera's rig turns about (the front teeth stand at 0).
constexpr float kCameraPivotDepth = 1.0f;

void AddInstallers(engine::di::SceneContext& context, GameAssets& a) {
    context.AddInstaller<RemoteConfigInstaller>(a.remoteConfig);
    context.AddInstaller<FeaturesListInstaller>(a.featuresList);
    context.AddInstaller<StagesInstaller>(a.stages_control);
    context.AddInstaller<ClientsInstaller>(&a.remoteConfig, a.clients, a.clients_animals, a.clients_more);
    context.AddInstaller<AdsInstaller>(a.ads);
    context.AddInstaller<LocalNotificationsInstaller>(a.localNotifications);
    context.AddInstaller<CameraInstaller>(a.camera);
    context.AddInstaller<LightInstaller>(&a.remoteConfig, a.light, a.light_tonedDown);
    context.AddInstaller<SkinsInstaller>(&a.remoteConfig, a.skins, a.skinsMoreBling);
    context.AddInstaller<StressInstaller>(&a.remoteConfig, a.stress, a.stress_highStress);
    context.AddInstaller<EmojisInstaller>(a.emojis);
    context.AddInstaller<StudioUpgradesInstaller>(a.studioUpgrades);
    context.AddInstaller<TeethInstaller>(a.teeth);
    context.AddInstaller<FacesInstaller>(a.faces);
    context.AddInstaller<TemplatesInstaller>(a.templates);
    context.AddInstaller<LegalLinksInstaller>(a.legalLinks);
    context.AddInstaller<ToolsInstaller>(a.toolsSet);
    context.AddInstaller<GoldInstaller>(a.gold);
    context.AddInstaller<DecayInstaller>(a.plaque);
    context.AddInstaller<BracesInstaller>(a.braces);
    context.AddInstaller<HoleInstaller>(a.caries);
    context.AddInstaller<DeadToothInstaller>(a.deadTooth);
    context.AddInstaller<WaterInstaller>(a.water);
    context.AddInstaller<GoldenGrillsInstaller>(a.grills);
    context.AddInstaller<EngravingInstaller>(a.engraving);
    context.AddInstaller<SharpeningInstaller>(a.sharpening);
    context.AddInstaller<DestructionInstaller>(a.destruction);
    context.AddInstaller<SFXInstaller>(a.sfx);
    context.AddInstaller<MusicInstaller>(a.music);
    context.AddInstaller<HapticFeedbackInstaller>(a.haptics);
    context.AddInstaller<ScriptableInspectorInstaller>(a.scriptableInspector);
}

// The sound effects: one-shots from the controller's own output, the tools' loop from a child's, which
// loops and starts silent. One batch, so the controller wakes up knowing its loop output.
void AddSoundEffects(engine::Scene& scene) {
    scene.BeginBatch();
    engine::GameObject& sfx = scene.CreateObject("SFXController");
    sfx.AddComponent<engine::AudioSource>();
    auto& loop = scene.CreateObject("SFXLoop", &sfx.transform()).AddComponent<engine::AudioSource>();
    loop.SetLoop(true);
    loop.SetVolume(0.0f);
    sfx.AddComponent<SFXController>().SetLoopSource(&loop);
    scene.EndBatch();
}

// The background music, on an output of its own that loops the theme on the music channel.
void AddMusic(engine::Scene& scene) {
    engine::GameObject& music = scene.CreateObject("MusicController");
    auto& output = music.AddComponent<engine::AudioSource>();
    output.SetLoop(true);
    output.music = true;
    music.AddComponent<MusicController>();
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
    mount.transform().SetLocalPosition({0.0f, 0.0f, 2.3f});  // the movers swing 2 back: about the arch's centre
    scene.Instantiate(&BuildToolsRig, &mount.transform());
}

// The studio's camera, in front of the client's mouth and looking into it, and its key light. The
// camera hangs from a rig that turns about a point inside the mouth, behind the front teeth: turned,
// the camera looks in past one lip corner at the far side's back teeth.
void AddCameraAndLight(engine::Scene& scene) {
    engine::GameObject& rig = scene.CreateObject("CameraRig");
    rig.transform().SetLocalPosition({0.0f, 0.0f, kCameraPivotDepth});
    engine::GameObject& camera = scene.CreateObject("Main Camera", &rig.transform());
    camera.SetTag(std::string(engine::Camera::kMainCameraTag));
    camera.transform().SetLocalPosition({0.0f, 0.6f, -8.0f - kCameraPivotDepth});
    camera.transform().SetLocalEulerAngles({1.5f, 0.0f, 0.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = 38.0f;
    lens.backgroundColor = {0.55f, 0.78f, 0.86f, 1.0f};
    rig.AddComponent<CameraController>();

    engine::GameObject& light = scene.CreateObject("Directional Light");
    light.transform().SetLocalEulerAngles({35.0f, 20.0f, 0.0f});
    light.AddComponent<engine::Light>().intensity = 1.1f;
    light.AddComponent<LightController>();
}

}  // namespace

void BuildMainScene(engine::Scene& scene, GameAssets& assets) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::di::SceneContext>();
    AddInstallers(context, assets);
    context.Install();

    scene.CreateObject("StagesController").AddComponent<StagesController>();
    scene.CreateObject("StressController").AddComponent<StressController>();
    scene.CreateObject("EmojisController").AddComponent<EmojisController>();
    scene.CreateObject("GoldController").AddComponent<GoldController>();
    scene.CreateObject("SkinsController").AddComponent<SkinsController>();
    scene.CreateObject("EngraveController").AddComponent<EngraveController>();
    scene.CreateObject("StudioUpgradesController").AddComponent<StudioUpgradesController>();
    scene.CreateObject("RateUsController").AddComponent<RateUsController>();
    scene.CreateObject("AnalyticsController").AddComponent<AnalyticsController>();
    engine::GameObject& ads = scene.CreateObject("AdsController");
    ads.AddComponent<AdsController>();
    ads.AddComponent<FakeAdsController>();
    engine::GameObject& reminders = scene.CreateObject("LocalNotifications");
    reminders.AddComponent<LocalNotificationsService>();
    reminders.AddComponent<LocalNotificationsController>();
    AddSoundEffects(scene);
    AddMusic(scene);
    scene.CreateObject("HapticFeedbackController").AddComponent<HapticFeedbackController>();
    scene.CreateObject("SharpeningBlinkingMaterialController").AddComponent<SharpeningBlinkingMaterialController>();
    scene.CreateObject("DestructionBlinkMaterialController").AddComponent<DestructionBlinkMaterialController>();
    AddCameraAndLight(scene);
    // The studio around the chair, so that the scene behind the screens is never empty.
    scene.Instantiate(assets.templates.FindTemplate("studio_room"));
    scene.Instantiate(assets.templates.FindTemplate("studio_decorations"));
    AddClient(scene);
    // The tools' cables hang in the world rather than from the client, who moves between stages.
    scene.Instantiate(assets.templates.FindTemplate("tool_cables"));
    BuildMainScreens(scene);
    // Last: it hears a spawn after the faces controller has chosen the stage's client and after the main
    // menu has opened, which the unlock popup then hides.
    scene.CreateObject("ClientsController").AddComponent<ClientsController>();
}
