#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

struct LocalNotificationsData;
class NotificationSystem;

// Keeps the reminders scheduled a full interval ahead while the game runs: every 30 s of real time it
// cancels them all and schedules them again from now, and at once when the setting is switched on or
// whether the player can afford a skin changes. Reminders marked for it go out only while the player
// can afford one.
class LocalNotificationsService : public engine::Component {
public:
    float rescheduleSecondsInterval = 30.0f;

    void InitializeService();
    void OnNotificationsToggled(bool currentState);
    void OnPreconditionStatusChange(bool status);

    LocalNotificationsService();
    ~LocalNotificationsService() override;

    NotificationSystem* notificationSystem() const { return _notificationSystem.get(); }
    bool precondition() const { return _precondition; }
    // Notifications are on: the feature and the player's setting both.
    bool notificationsState() const;

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Reschedule();
    void Cancel();
    void ScheduleAll();
    engine::Routine Timer();
    bool active() const;

    LocalNotificationsData* notificationsData = nullptr;
    std::unique_ptr<NotificationSystem> _notificationSystem;
    bool _precondition = false;
    bool _subscribed = false;
    std::uint64_t _timer = 0;
};
