/*
 * Binds the advert settings for injection; only a reference is held, so the config must outlive
 * the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/services/AdsConfig.h"

class AdsInstaller : public engine::di::Installer {
public:
    explicit AdsInstaller(const AdsConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const AdsConfig& config;
};
