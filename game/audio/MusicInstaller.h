/*
 * Binds the music settings it holds by reference, so they must outlive this installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/audio/MusicConfig.h"

class MusicInstaller : public engine::di::Installer {
public:
    explicit MusicInstaller(const MusicConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const MusicConfig& config;
};
