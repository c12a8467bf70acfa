#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

struct RemoteConfig;
struct LocalNotificationsData;

// Decides once at start whether reminders are on at all (the remote feature "local_notifications")
// and announces it.
class LocalNotificationsController : public engine::Component {
public:
    static inline engine::StaticEvent<> OnNotificationsStatusChange{
        "LocalNotificationsController.OnNotificationsStatusChange"};

protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override;

private:
    const RemoteConfig* featuresConfig = nullptr;
    LocalNotificationsData* notificationData = nullptr;
};
