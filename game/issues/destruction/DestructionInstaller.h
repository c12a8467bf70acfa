/*
 * Binds the destruction settings from a reference; the caller's object must outlive this
 * installer, which keeps no copy.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/destruction/DestructionConfig.h"

class DestructionInstaller : public engine::di::Installer {
public:
    explicit DestructionInstaller(const DestructionConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const DestructionConfig& config;
};
