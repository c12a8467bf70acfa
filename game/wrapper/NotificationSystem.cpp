/*
 * Keeps a lasting mark in the prefs store that notifications were set up.
 */
#include "game/wrapper/NotificationSystem.h"

#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"

bool NotificationSystem::IsNotificationFirstSession() const {
    // Without a store, every session counts as the first.
    return !_prefs || !_prefs->HasKey(std::string(StoredKeys::NotificationsSet));
}

void NotificationSystem::SetFirstTimeNotificationSetup() {
    if (!_prefs || !IsNotificationFirstSession()) return;
    _prefs->SetInt(std::string(StoredKeys::NotificationsSet), 1);
    _prefs->Save();
}
