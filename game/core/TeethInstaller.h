/*
 * Shares one read-only TeethConfig through the container; the installer keeps just a reference, so
 * the caller's object must outlive it.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/core/TeethConfig.h"

class TeethInstaller : public engine::di::Installer {
public:
    explicit TeethInstaller(const TeethConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const TeethConfig& config;
};
