/*
 * Binds the tool settings into the container; the installer holds a reference, so the config must
 * outlive it.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/tools/ToolsSetConfig.h"

class ToolsInstaller : public engine::di::Installer {
public:
    explicit ToolsInstaller(const ToolsSetConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const ToolsSetConfig& config;
};
