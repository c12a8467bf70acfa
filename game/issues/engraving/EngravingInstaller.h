/*
 * Offers the engraving settings to the container; they are held by reference, so they must live
 * longer than the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/engraving/EngravingConfig.h"

class EngravingInstaller : public engine::di::Installer {
public:
    explicit EngravingInstaller(const EngravingConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const EngravingConfig& config;
};
