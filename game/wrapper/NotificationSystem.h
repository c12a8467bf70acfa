#pragma once

#include <string>

#include "engine/events/StaticEvent.h"

namespace engine {
class PrefsStore;
}
struct LocalNotificationData;

// The device half of the reminders: the channel, scheduling and cancelling. It remembers on the device
// whether anything was ever scheduled, and cancels only after that.
class NotificationSystem {
public:
    // Authorization granted or not; the notifications toggle listens. Nothing here raises it.
    static inline engine::StaticEvent<bool> OnAuthorization{"NotificationSystem.OnAuthorization"};

    explicit NotificationSystem(engine::PrefsStore* prefs) : _prefs(prefs) {}
    virtual ~NotificationSystem() = default;

    virtual void Initialize() = 0;
    virtual void Schedule(const LocalNotificationData& notificationData) = 0;
    virtual void CancelNotifications() = 0;
    virtual const char* typeName() const = 0;

    void SetFirstTimeNotificationSetup();
    bool IsNotificationFirstSession() const;

private:
    engine::PrefsStore* _prefs;
};
