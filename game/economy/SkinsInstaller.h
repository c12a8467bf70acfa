/*
 * Binds one of two skin configs into the container, chosen through the "bling_reflections" feature
 * when InstallBindings runs.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/economy/SkinsConfig.h"
#include "game/services/FeatureChoice.h"

class SkinsInstaller : public engine::di::Installer {
public:
    SkinsInstaller(const RemoteConfig* features, const SkinsConfig& config, const SkinsConfig& configMoreBling)
        : features(features), config(config), configMoreBling(configMoreBling) {}
    void InstallBindings(engine::di::Container& c) override {
        c.Bind(ChooseByFeature(features, "bling_reflections", config, configMoreBling));
    }
    const RemoteConfig* features;
    /* Held by reference, like configMoreBling, so both configs must outlive the installer. */
    const SkinsConfig& config;
    const SkinsConfig& configMoreBling;
};
