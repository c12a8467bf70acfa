#pragma once

#include "engine/di/Installer.h"
#include "game/core/StageConfig.h"

#include <vector>

// Binds the stage list in play order. Writable: the stage flow and the client spawner adjust the shared
// records for the rest of the run.
class StagesInstaller : public engine::di::Installer {
public:
    explicit StagesInstaller(std::vector<StageConfig>& stages_control) : stages_control(stages_control) {}
    void InstallBindings(engine::di::Container& c) override { c.BindWritable(stages_control); }
    std::vector<StageConfig>& stages_control;
};
