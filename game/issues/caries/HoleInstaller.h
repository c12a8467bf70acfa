/*
 * Hands the caries hole's settings to the container. The installer holds a reference, so they must
 * outlive it.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/caries/HoleConfig.h"

class HoleInstaller : public engine::di::Installer {
public:
    explicit HoleInstaller(const HoleConfig& configControl) : configControl(configControl) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(configControl); }
    const HoleConfig& configControl;
};
