#pragma once

#include "game/core/ClientConfig.h"
#include "game/core/LightConfig.h"
#include "game/core/StageConfig.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/StudioUpgradesConfig.h"
#include "game/services/FeaturesListConfig.h"
#include "game/services/RemoteConfig.h"
#include "game/stress/StressConfig.h"

#include <vector>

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
    LightConfig& light;
    LightConfig& light_tonedDown;
    SkinsConfig& skins;
    SkinsConfig& skinsMoreBling;
    StressConfig& stress;
    StressConfig& stress_highStress;
    std::vector<StudioUpgradesConfig>& studioUpgrades;
};
