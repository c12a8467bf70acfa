/*
 * Binds the sharpening settings for injection; it holds only a reference, so the config must
 * outlive the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/sharpening/SharpeningConfig.h"

class SharpeningInstaller : public engine::di::Installer {
public:
    explicit SharpeningInstaller(const SharpeningConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const SharpeningConfig& config;
};
