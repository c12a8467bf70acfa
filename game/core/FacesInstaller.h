/*
 * Binds the faces' settings for injection; it holds them by reference, so they must outlive the
 * installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/core/FacesConfig.h"

class FacesInstaller : public engine::di::Installer {
public:
    explicit FacesInstaller(const FacesConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const FacesConfig& config;
};
