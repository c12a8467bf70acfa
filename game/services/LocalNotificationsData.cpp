/*
 * Reads the player's notification setting, using the key's own default without a store; just 1
 * means on.
 */
#include "game/services/LocalNotificationsData.h"

#include "game/core/StoredKeys.h"

bool LocalNotificationsData::settingsToggleStatus(const engine::PrefsStore* prefs) {
    const StoredKeys::IntKey& key = StoredKeys::NotificationsEnabled;
    return (prefs ? StoredKeys::Read(*prefs, key) : key.defaultValue) == 1;
}
