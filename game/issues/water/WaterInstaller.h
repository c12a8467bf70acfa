/*
 * Binds the droplet settings for injection; only a reference is held, so the config must outlive
 * the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/water/WaterConfig.h"

class WaterInstaller : public engine::di::Installer {
public:
    explicit WaterInstaller(const WaterConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const WaterConfig& config;
};
