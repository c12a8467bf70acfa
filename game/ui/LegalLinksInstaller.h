/*
 * Binds the legal page addresses into the container; the config is held by reference and must
 * outlive the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/ui/LegalLinksConfig.h"

class LegalLinksInstaller : public engine::di::Installer {
public:
    explicit LegalLinksInstaller(const LegalLinksConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const LegalLinksConfig& config;
};
