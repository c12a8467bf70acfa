#pragma once

#include "engine/di/Installer.h"
#include "game/services/LocalNotificationsData.h"

// The reminders are written to once at start (whether the feature is on), so they are bound writable.
class LocalNotificationsInstaller : public engine::di::Installer {
public:
    explicit LocalNotificationsInstaller(LocalNotificationsData& data) : data(data) {}
    void InstallBindings(engine::di::Container& c) override { c.BindWritable(data); }
    LocalNotificationsData& data;
};
