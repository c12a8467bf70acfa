/*
 * Binds the haptic settings it holds by reference, so the object passed in must outlive this
 * installer.
 */
#pragma once

#include "engine/di/Installer.h"
#include "game/audio/HapticFeedbackConfig.h"

class HapticFeedbackInstaller : public engine::di::Installer {
public:
    explicit HapticFeedbackInstaller(const HapticFeedbackConfig& config) : config(config) {}
    void InstallBindings(engine::di::Container& c) override { c.Bind(config); }
    const HapticFeedbackConfig& config;
};
