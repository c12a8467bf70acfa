#pragma once

#include "engine/di/Installer.h"
#include "game/services/RemoteConfig.h"

// Binds the feature list every controller asks. Writable: remote values land in this shared record.
class RemoteConfigInstaller : public engine::di::Installer {
public:
    explicit RemoteConfigInstaller(RemoteConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.BindWritable(config); }
    RemoteConfig& config;
};
