/*
 * Keeps a reference to the given camera settings and binds them, so they must outlive the
 * installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/core/CameraConfig.h"

class CameraInstaller : public engine::di::Installer {
public:
    explicit CameraInstaller(const CameraConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const CameraConfig& config;
};
