/*
 * Binds the gold settings it was built with; it holds only a reference, so the GoldConfig must
 * outlive the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/economy/GoldConfig.h"

class GoldInstaller : public engine::di::Installer {
public:
    explicit GoldInstaller(const GoldConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const GoldConfig& config;
};
