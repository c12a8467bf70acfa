#pragma once

#include <string>

#include "engine/events/StaticEvent.h"
#include "engine/notifications/LocalNotifications.h"
#include "game/wrapper/NotificationSystem.h"

// The reminders on the desktop: the channel and the scheduled reminders are kept by the engine's local
// notifications (in the preference store, so a restart sees them), which show a reminder falling due
// while the game runs through the desktop's notification service.
class DesktopNotificationSystem : public NotificationSystem {
public:
    // For the trace: a reminder scheduled (title, seconds from now) and a cancel (whether it was done).
    static inline engine::StaticEvent<std::string, double> Scheduled{"NotificationSystem.Scheduled"};
    static inline engine::StaticEvent<bool> Canceled{"NotificationSystem.Canceled"};

    // Either may be missing (a test, a platform without them): the system then schedules nothing.
    DesktopNotificationSystem(std::string channelId, engine::LocalNotifications* device, engine::PrefsStore* prefs);

    void Initialize() override;
    void Schedule(const LocalNotificationData& data) override;
    void CancelNotifications() override;
    const char* typeName() const override { return "DesktopNotificationSystem"; }

    bool isInitialized() const { return _isInitialized; }
    const engine::NotificationChannel& channel() const { return _channel; }
    const engine::LocalNotification& notification() const { return _notification; }

private:
    void RegisterChannel();

    std::string _channelId;
    engine::LocalNotifications* _device;
    bool _isInitialized = false;
    engine::NotificationChannel _channel;
    engine::LocalNotification _notification;
};
