/*
 * Hands the plaque settings to the container; only a reference is held, so the config must outlive
 * the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/plaque/DecayConfig.h"

class DecayInstaller : public engine::di::Installer {
public:
    explicit DecayInstaller(const DecayConfig& configControl) : configControl(configControl) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(configControl); }
    const DecayConfig& configControl;
};
