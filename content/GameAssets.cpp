#include "content/GameAssets.h"

#include <algorithm>

#include "content/DeadToothChecks.h"
#include "content/DesignDataChecks.h"
#include "content/EngravingChecks.h"
#include "content/UntreatableIssues.h"
#include "content/audio/GameMusic.h"
#include "content/audio/GameSounds.h"
#include "engine/di/AssetStore.h"

GameAssets::GameAssets(engine::di::AssetStore& store)
    : remoteConfig(store.Get<RemoteConfig>("remote_config")),
      featuresList(store.Get<FeaturesListConfig>("features_list")),
      stages_control(store.Get<std::vector<StageConfig>>("stages_control")),
      clients(store.Get<std::vector<ClientConfig>>("clients/clients")),
      clients_animals(store.Get<std::vector<ClientConfig>>("clients/clients_animals")),
      clients_more(store.Get<std::vector<ClientConfig>>("clients/clients_more")),
      ads(store.Get<AdsConfig>("ads")),
      localNotifications(store.Get<LocalNotificationsData>("local_notifications")),
      abTestData(store.Get<ABTestData>("abtest_data")),
      camera(store.Get<CameraConfig>("camera/config")),
      light(store.Get<LightConfig>("light/config")),
      light_tonedDown(store.Get<LightConfig>("light/config_tonedDown")),
      skins(store.Get<SkinsConfig>("skins/config")),
      skinsMoreBling(store.Get<SkinsConfig>("skins/configMoreBling")),
      stress(store.Get<StressConfig>("stress/config")),
      stress_highStress(store.Get<StressConfig>("stress/config_highStress")),
      emojis(store.Get<EmojisConfig>("stress/emojis")),
      studioUpgrades(store.Get<std::vector<StudioUpgradesConfig>>("studio_upgrades_configs")),
      teeth(store.Get<TeethConfig>("teeth/config")),
      faces(store.Get<FacesConfig>("faces/config")),
      legalLinks(store.Get<LegalLinksConfig>("legal_links")),
      toolsSet(store.Get<ToolsSetConfig>("tools_set")),
      gold(store.Get<GoldConfig>("gold")),
      plaque(store.Get<DecayConfig>("plaque/config")),
      braces(store.Get<BracesConfig>("braces/config")),
      caries(store.Get<HoleConfig>("caries/config")),
      deadTooth(store.Get<DeadToothConfig>("dead_tooth/config")),
      water(store.Get<WaterConfig>("water/config")),
      grills(store.Get<GoldenGrillsConfig>("grills/config")),
      engraving(store.Get<EngravingConfig>("engraving/config")),
      sharpening(store.Get<SharpeningConfig>("sharpening/config")),
      destruction(store.Get<DestructionConfig>("destruction/config")),
      materials(store.Get<std::vector<MaterialDefinition>>("materials")),
      scriptableInspector(store.Get<ScriptableInspectorConfig>("scriptable_inspector")),
      templates(materials),
      sfx(GameSounds::Shared()),
      music(GameMusic::Shared()),
      issuesLeftOut(LeaveOutUntreatableIssues(stages_control, templates)) {
    ResolveStageClients();
    store.MarkRewritten("stages_control",
                        "the game leaves out issues it cannot show yet and plays placed Decay as Plaque");
}

// A stage that names its client plays with that client whichever list is active: only a stage without
// one draws from the active list. Same-named clients of different lists are the same client.
void GameAssets::ResolveStageClients() {
    // The trace and the logs name a client by its name.
    for (std::vector<ClientConfig>* list : {&clients, &clients_more, &clients_animals})
        for (ClientConfig& client : *list) client.assetName = client.name;
    for (StageConfig& stage : stages_control) {
        if (stage.client.empty()) continue;
        for (const std::vector<ClientConfig>* list : {&clients, &clients_more, &clients_animals})
            if (const ClientConfig* client = FindStageClient(*list, stage)) {
                stage.clientConfig = client;
                break;
            }
    }
}

std::vector<std::string> GameAssets::ReferenceProblems() const {
    std::vector<std::string> lines = templates.problems();
    for (const SkinsConfig* skinsConfig : {&skins, &skinsMoreBling}) {
        auto found = skinsConfig->Problems();
        lines.insert(lines.end(), found.begin(), found.end());
        // Tooth skins are materials; chair skins are pictures that the studio's chair wears as materials.
        for (const auto& [looks, field] :
             {std::pair{&skinsConfig->teethSkins, "teethSkins"}, std::pair{&skinsConfig->chairSkins, "chairSkins"}})
            for (std::size_t i = 0; i < looks->size(); ++i)
                if (!templates.FindMaterial((*looks)[i]))
                    lines.push_back("skins/" + skinsConfig->assetName + ".json: " + field + "[" + std::to_string(i) +
                                    "]: no material named \"" + (*looks)[i] + "\"");
    }
    for (const auto& [list, name] :
         {std::pair{&clients, "clients/clients"}, std::pair{&clients_animals, "clients/clients_animals"},
          std::pair{&clients_more, "clients/clients_more"}}) {
        auto found = templates.CheckClients(*list, name);
        lines.insert(lines.end(), found.begin(), found.end());
    }
    for (std::size_t i = 0; i < stages_control.size(); ++i)
        if (!stages_control[i].client.empty() && !stages_control[i].clientConfig)
            lines.push_back("stages_control.json: [" + std::to_string(i) +
                            "].client: no client list has a client named \"" + stages_control[i].client + "\"");
    // A placed issue on a tooth the mouth does not have would never be shown nor treated (braces wired
    // to nothing): ids are the quadrant (1 to 4) and the place from the midline (1 to 8).
    for (std::size_t i = 0; i < stages_control.size(); ++i)
        for (std::size_t k = 0; k < stages_control[i].teethIssues.size(); ++k)
            if (const int id = stages_control[i].teethIssues[k].id;
                id / 10 < 1 || id / 10 > 4 || id % 10 < 1 || id % 10 > 8)
                lines.push_back("stages_control.json: [" + std::to_string(i) + "].teethIssues[" + std::to_string(k) +
                                "].id: " + std::to_string(id) + " is not a tooth (11-18, 21-28, 31-38, 41-48)");
    for (std::size_t i = 0; i < plaque.plaqueMaterials.size(); ++i)
        if (!templates.FindMaterial(plaque.plaqueMaterials[i]))
            lines.push_back("plaque/config.json: plaqueMaterials[" + std::to_string(i) + "]: no material named \"" +
                            plaque.plaqueMaterials[i] + "\"");
    // A hole that the tool never cleans or whose spots never fill would hold its stage for good.
    for (const auto& [field, speed] :
         {std::pair{"cleanSpeed", caries.cleanSpeed}, std::pair{"fillSpeed", caries.fillSpeed}})
        if (!(speed > 0.0f))
            lines.push_back(std::string("caries/config.json: ") + field + ": must be above 0, got " +
                            std::to_string(speed));
    // Droplets too small to see, or sized from an empty range, could not be found by the player.
    if (!(water.minSize > 0.0f) || water.maxSize < water.minSize)
        lines.push_back("water/config.json: minSize and maxSize: need 0 < minSize <= maxSize, got " +
                        std::to_string(water.minSize) + " and " + std::to_string(water.maxSize));
    const std::vector<std::string> deadTeeth = DeadToothProblems(deadTooth);
    lines.insert(lines.end(), deadTeeth.begin(), deadTeeth.end());
    for (const std::string& line : grills.Problems()) lines.push_back(line);
    const auto engravingLines = CheckEngravings(engraving, stages_control, {&skins, &skinsMoreBling}, templates);
    lines.insert(lines.end(), engravingLines.begin(), engravingLines.end());
    // A tooth that could never count as done, or a blink with nothing to blink in.
    for (const auto& [config, file] :
         {std::pair<const FragmentChippingConfig*, const char*>{&sharpening, "sharpening/config.json"},
          std::pair<const FragmentChippingConfig*, const char*>{&destruction, "destruction/config.json"}}) {
        auto found = config->Problems(file);
        lines.insert(lines.end(), found.begin(), found.end());
        if (!config->fragmentBlinkingMaterial.empty() && !templates.FindMaterial(config->fragmentBlinkingMaterial))
            lines.push_back(std::string(file) + ": fragmentBlinkingMaterial: no material named \"" +
                            config->fragmentBlinkingMaterial + "\"");
    }
    // A reminder due at once (or in the past) would greet the player on every start.
    for (std::size_t i = 0; i < localNotifications.notifications.size(); ++i)
        if (localNotifications.notifications[i].hoursInterval <= 0)
            lines.push_back("local_notifications.json: notifications[" + std::to_string(i) +
                            "].hoursInterval: must be at least 1, got " +
                            std::to_string(localNotifications.notifications[i].hoursInterval));
    // The studio plays the second variant; both must hold, and their skins must be in both skin sets.
    if (studioUpgrades.size() < 2)
        lines.push_back("studio_upgrades_configs.json: needs two variants (the game plays the second), got " +
                        std::to_string(studioUpgrades.size()));
    for (const StudioUpgradesConfig& studio : studioUpgrades)
        for (const SkinsConfig* skinsConfig : {&skins, &skinsMoreBling})
            for (const std::string& line : studio.Problems(skinsConfig))
                if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    if (localNotifications.channelId.empty()) lines.push_back("local_notifications.json: channelId: must not be empty");
    const std::vector<std::string> unplayable = DesignDataProblems(*this);
    lines.insert(lines.end(), unplayable.begin(), unplayable.end());
    return lines;
}
