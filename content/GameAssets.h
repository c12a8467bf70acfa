#pragma once

#include <string>
#include <vector>

#include "content/templates/MaterialDefinition.h"
#include "content/templates/TemplateRegistry.h"
#include "game/audio/HapticFeedbackConfig.h"
#include "game/audio/MusicConfig.h"
#include "game/audio/SFXConfig.h"
#include "game/core/CameraConfig.h"
#include "game/core/ClientConfig.h"
#include "game/core/FacesConfig.h"
#include "game/core/LightConfig.h"
#include "game/core/StageConfig.h"
#include "game/core/TeethConfig.h"
#include "game/debug/ScriptableInspectorConfig.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/StudioUpgradesConfig.h"
#include "game/issues/braces/BracesConfig.h"
#include "game/issues/caries/HoleConfig.h"
#include "game/issues/dead_tooth/DeadToothConfig.h"
#include "game/issues/grills/GoldenGrillsConfig.h"
#include "game/issues/engraving/EngravingConfig.h"
#include "game/issues/destruction/DestructionConfig.h"
#include "game/issues/plaque/DecayConfig.h"
#include "game/issues/sharpening/SharpeningConfig.h"
#include "game/issues/water/WaterConfig.h"
#include "game/services/AdsConfig.h"
#include "game/services/FeaturesListConfig.h"
#include "game/services/LocalNotificationsData.h"
#include "game/services/RemoteConfig.h"
#include "game/stress/EmojisConfig.h"
#include "game/stress/StressConfig.h"
#include "game/tools/ToolsSetConfig.h"
#include "game/ui/LegalLinksConfig.h"
#include "game/wrapper/ABTestData.h"

namespace engine::di {
class AssetStore;
}

// Every configuration asset the game ships, loaded once from content/assets when the game starts, so a
// broken file is reported before the first frame. The records live in the AssetStore.
struct GameAssets {
    explicit GameAssets(engine::di::AssetStore& store);

    RemoteConfig& remoteConfig;
    FeaturesListConfig& featuresList;
    std::vector<StageConfig>& stages_control;
    std::vector<ClientConfig>& clients;
    std::vector<ClientConfig>& clients_animals;
    std::vector<ClientConfig>& clients_more;
    AdsConfig& ads;
    LocalNotificationsData& localNotifications;
    ABTestData& abTestData;
    CameraConfig& camera;
    LightConfig& light;
    LightConfig& light_tonedDown;
    SkinsConfig& skins;
    SkinsConfig& skinsMoreBling;
    StressConfig& stress;
    StressConfig& stress_highStress;
    EmojisConfig& emojis;
    std::vector<StudioUpgradesConfig>& studioUpgrades;
    TeethConfig& teeth;
    FacesConfig& faces;
    LegalLinksConfig& legalLinks;
    ToolsSetConfig& toolsSet;
    GoldConfig& gold;
    DecayConfig& plaque;
    BracesConfig& braces;
    HoleConfig& caries;
    DeadToothConfig& deadTooth;
    WaterConfig& water;
    GoldenGrillsConfig& grills;
    EngravingConfig& engraving;
    SharpeningConfig& sharpening;
    DestructionConfig& destruction;
    std::vector<MaterialDefinition>& materials;
    ScriptableInspectorConfig& scriptableInspector;
    // The templates and materials that the assets above name; built from `materials`.
    TemplateRegistry templates;
    // The sound effects, made in code once per process (content/audio/GameSounds).
    const SFXConfig& sfx;
    // The background music, rendered once per process off the main thread (content/audio/GameMusic).
    const MusicConfig& music;
    // The pulses of the gameplay moments and their limits: the defaults.
    HapticFeedbackConfig haptics;

    // Issues the stages ask for that no teeth template can show, left out of the stages when the
    // assets were loaded so that every stage can end (see UntreatableIssues.h); one line each.
    std::vector<std::string> issuesLeftOut;

    // Names in the assets that lead nowhere (a client's missing face template, a material the
    // templates need but the material list lacks), one line each; empty when all is well.
    std::vector<std::string> ReferenceProblems() const;

private:
    void ResolveStageClients();
};
