/*
 * Binds one of two stress configurations, chosen by ChooseByFeature under the key "more_fail", for
 * the classes that fill a StressConfig pointer from the container.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/services/FeatureChoice.h"
#include "game/stress/StressConfig.h"

class StressInstaller : public engine::di::Installer {
public:
    StressInstaller(const RemoteConfig* features, const StressConfig& config, const StressConfig& config_highStress)
        : features(features), config(config), config_highStress(config_highStress) {}
    void InstallBindings(engine::di::Container& c) override {
        c.Bind(ChooseByFeature(features, "more_fail", config, config_highStress));
    }
    const RemoteConfig* features;
    /* Both configurations are held by reference, so they must outlive the installer. */
    const StressConfig& config;
    const StressConfig& config_highStress;
};
