#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class PrefsStore;

// A channel notifications are posted on, as the device keeps it.
struct NotificationChannel {
    std::string id;  // empty in the record a lookup returns for an unknown channel
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

// "2026-12-25 10:00:00" in the machine's time zone.
std::string LocalTimeText(std::chrono::system_clock::time_point t);

// One scheduled notification.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::string channelId;
};

// The device's local notifications: the channels the game registered and the notifications it scheduled,
// kept in the preference store so that the next run sees them. A notification that falls due while the
// game runs is handed to the shower (the desktop's notification service) and forgotten; one that fell
// due while the game was closed shows at the next start. Without a shower each due notification is
// logged in one line instead.
class LocalNotifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // Shows a notification now; false when the desktop has no notification service.
    using Shower = std::function<bool(const LocalNotification&)>;

    // Stored keys: one per channel, and the scheduled list.
    static constexpr const char* kChannelKeyPrefix = "device.notifications.channel.";
    static constexpr const char* kScheduledKey = "device.notifications.scheduled";

    explicit LocalNotifications(PrefsStore& store, Clock clock = &std::chrono::system_clock::now);

    // Registers the engine service and checks once a second of real time for due notifications.
    void Attach(Engine& engine);
    void SetShower(Shower shower) { _shower = std::move(shower); }

    NotificationChannel GetNotificationChannel(const std::string& id) const;
    void RegisterNotificationChannel(const NotificationChannel& channel);
    void SendNotification(LocalNotification notification, const std::string& channelId);
    void CancelAllScheduledNotifications();

    // In fire-time order; a stored list that does not parse keeps its readable entries.
    std::vector<LocalNotification> scheduled() const;
    // Shows and forgets every notification due by now; how many.
    int ShowDue();
    std::chrono::system_clock::time_point now() const { return _clock(); }

private:
    void Store(const std::vector<LocalNotification>& list);
    void FindNextDue();

    PrefsStore* _store;
    Clock _clock;
    Shower _shower;
    double _nextCheck = 0.0;
    mutable bool _reportedUnreadable = false;
    // The earliest fire time of the schedule, so that the once-a-second check reads nothing.
    std::chrono::system_clock::time_point _nextDue = std::chrono::system_clock::time_point::max();
};

}  // namespace engine
