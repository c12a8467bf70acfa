/*
 * Binds the emoji config for injection; it keeps only a reference, so the config must outlive the
 * installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/stress/EmojisConfig.h"

class EmojisInstaller : public engine::di::Installer {
public:
    explicit EmojisInstaller(const EmojisConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const EmojisConfig& config;
};
