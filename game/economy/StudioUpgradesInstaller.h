#pragma once

#include "engine/di/Installer.h"
#include "game/economy/StudioUpgradesConfig.h"

#include <vector>

// Holds every progression variant but always binds the one at position 1, never the first; with fewer
// than two, nothing is bound and the studio upgrades find no configuration.
class StudioUpgradesInstaller : public engine::di::Installer {
public:
    explicit StudioUpgradesInstaller(const std::vector<StudioUpgradesConfig>& configs) : configs(configs) {}
    void InstallBindings(engine::di::Container& c) override {
        if (configs.size() > 1) c.Bind(configs[1]);
    }
    const std::vector<StudioUpgradesConfig>& configs;
};
