/*
 * Hands the braces' settings to the container. Only a reference is kept here, so the settings must
 * outlive the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/braces/BracesConfig.h"

class BracesInstaller : public engine::di::Installer {
public:
    explicit BracesInstaller(const BracesConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const BracesConfig& config;
};
