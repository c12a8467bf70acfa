/*
 * Binds one of two light settings, picked by the `toned_down_lightning` feature when the bindings
 * are installed. Both are held by reference, so they must outlive the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/core/LightConfig.h"
#include "game/services/FeatureChoice.h"

class LightInstaller : public engine::di::Installer {
public:
    LightInstaller(const RemoteConfig* features, const LightConfig& config, const LightConfig& config_tonedDown)
        : features(features), config(config), config_tonedDown(config_tonedDown) {}
    void InstallBindings(engine::di::Container& c) override {
        c.Bind(ChooseByFeature(features, "toned_down_lightning", config, config_tonedDown));
    }
    const RemoteConfig* features;
    const LightConfig& config;
    const LightConfig& config_tonedDown;
};
