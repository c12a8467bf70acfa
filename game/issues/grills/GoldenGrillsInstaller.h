/*
 * Binds the golden grills' settings into a container; only a reference is held, so the config must
 * outlive the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/grills/GoldenGrillsConfig.h"

class GoldenGrillsInstaller : public engine::di::Installer {
public:
    explicit GoldenGrillsInstaller(const GoldenGrillsConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const GoldenGrillsConfig& config;
};
