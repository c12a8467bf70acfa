#pragma once

#include "engine/di/Installer.h"
#include "game/services/FeaturesListConfig.h"

// Binds the A/B test feature list (the A/B service writes parameters into it).
class FeaturesListInstaller : public engine::di::Installer {
public:
    explicit FeaturesListInstaller(FeaturesListConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.BindWritable(config); }
    FeaturesListConfig& config;
};
