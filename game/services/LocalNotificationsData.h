#pragma once

#include <string>
#include <vector>

#include "game/services/LocalNotificationData.h"

namespace engine {
class PrefsStore;
}

// The reminders and their channel, shared by the notifications controller, the service and the
// settings toggle.
struct LocalNotificationsData {
    std::string assetName;
    std::string channelId = "mirthwellLocalNotifications";
    bool notificationsActive = false;  // the feature is on; set once at start
    std::vector<LocalNotificationData> notifications;

    // The player's notifications setting is on.
    static bool settingsToggleStatus(const engine::PrefsStore* prefs);

    template <class V>
    void Visit(V& v) {
        v("channelId", channelId);
        v("notifications", notifications);
    }
};
