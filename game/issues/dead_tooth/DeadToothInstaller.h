/*
 * Hands the dead tooth's settings to the container. They are held by reference and must live
 * longer than the installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/issues/dead_tooth/DeadToothConfig.h"

class DeadToothInstaller : public engine::di::Installer {
public:
    explicit DeadToothInstaller(const DeadToothConfig& configControl) : configControl(configControl) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(configControl); }
    const DeadToothConfig& configControl;
};
