#pragma once

#include "engine/di/Installer.h"
#include "game/debug/ScriptableInspectorConfig.h"

// Binds the list of assets the debug inspector shows.
class ScriptableInspectorInstaller : public engine::di::Installer {
public:
    explicit ScriptableInspectorInstaller(const ScriptableInspectorConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const ScriptableInspectorConfig& config;
};
