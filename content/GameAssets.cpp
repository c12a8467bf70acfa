#include "content/GameAssets.h"

#include "engine/di/AssetStore.h"

GameAssets::GameAssets(engine::di::AssetStore& store)
    : remoteConfig(store.Get<RemoteConfig>("remote_config")),
      featuresList(store.Get<FeaturesListConfig>("features_list")),
      stages_control(store.Get<std::vector<StageConfig>>("stages_control")),
      clients(store.Get<std::vector<ClientConfig>>("clients/clients")),
      clients_animals(store.Get<std::vector<ClientConfig>>("clients/clients_animals")),
      clients_more(store.Get<std::vector<ClientConfig>>("clients/clients_more")),
      light(store.Get<LightConfig>("light/config")),
      light_tonedDown(store.Get<LightConfig>("light/config_tonedDown")),
      skins(store.Get<SkinsConfig>("skins/config")),
      skinsMoreBling(store.Get<SkinsConfig>("skins/configMoreBling")),
      stress(store.Get<StressConfig>("stress/config")),
      stress_highStress(store.Get<StressConfig>("stress/config_highStress")),
      studioUpgrades(store.Get<std::vector<StudioUpgradesConfig>>("studio_upgrades_configs")) {}
