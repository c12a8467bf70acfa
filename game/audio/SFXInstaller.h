/*
 * Keeps a reference to the given sound config and binds it, so the config must outlive the
 * installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/audio/SFXConfig.h"

class SFXInstaller : public engine::di::Installer {
public:
    explicit SFXInstaller(const SFXConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const SFXConfig& config;
};
