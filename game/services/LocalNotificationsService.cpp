/*
 * Drives the reminders from events and a repeating timer. The controller's status event leads to
 * InitializeService, which creates the notification system and starts listening to the settings
 * toggle and the skin precondition. Changes from either source go through Reschedule, which
 * cancels, schedules again and starts a timer that ends by calling Reschedule once more. The cycle
 * stops when Cancel stops the timer or when Reschedule finds notifications off.
 */
#include "game/services/LocalNotificationsService.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/prefs/PrefsStore.h"
#include "game/audio/NotificationsEnabledToggle.h"
#include "game/economy/SkinReadyToUnlockNotification.h"
#include "game/services/LocalNotificationsController.h"
#include "game/services/LocalNotificationsData.h"
#include "game/wrapper/CustomLog.h"
#include "game/wrapper/DesktopNotificationSystem.h"

// Both are defined here because the unique_ptr member needs the complete NotificationSystem type
// to delete it, and the header only declares that type.
LocalNotificationsService::LocalNotificationsService() = default;
LocalNotificationsService::~LocalNotificationsService() = default;

void LocalNotificationsService::Inject(const engine::di::Container& container) { container.Fill(notificationsData); }

void LocalNotificationsService::Awake() {
    // Subscribed in Awake because the controller raises this event from its Start; a later
    // subscription could miss it.
    LocalNotificationsController::OnNotificationsStatusChange.Subscribe(this,
                                                                        &LocalNotificationsService::InitializeService);
}

void LocalNotificationsService::OnDestroy() {
    LocalNotificationsController::OnNotificationsStatusChange.Unsubscribe(
        this, &LocalNotificationsService::InitializeService);
    // The two later events are linked only once InitializeService has got past its check, so they
    // are unlinked only then.
    if (_subscribed) {
        NotificationsEnabledToggle::NotificationsToggled.Unsubscribe(
            this, &LocalNotificationsService::OnNotificationsToggled);
        SkinReadyToUnlockNotification::StudioUpgradeNotification.Unsubscribe(
            this, &LocalNotificationsService::OnPreconditionStatusChange);
    }
    // Scheduled reminders stay on the device.
}

bool LocalNotificationsService::active() const { return notificationsData && notificationsData->notificationsActive; }

bool LocalNotificationsService::notificationsState() const {
    return active() && LocalNotificationsData::settingsToggleStatus(engine().service<engine::PrefsStore>());
}

void LocalNotificationsService::InitializeService() {
    // An existing system means the setup is done; a repeated status event must not subscribe or
    // create a second time.
    if (!active() || _notificationSystem) return;
    _subscribed = true;
    NotificationsEnabledToggle::NotificationsToggled.Subscribe(this,
                                                               &LocalNotificationsService::OnNotificationsToggled);
    SkinReadyToUnlockNotification::StudioUpgradeNotification.Subscribe(
        this, &LocalNotificationsService::OnPreconditionStatusChange);
    CustomLog::Log("Enter");
    _notificationSystem = std::make_unique<DesktopNotificationSystem>(notificationsData->channelId,
                                                                      engine().service<engine::LocalNotifications>(),
                                                                      engine().service<engine::PrefsStore>());
    _notificationSystem->Initialize();
    CustomLog::Log(std::string("NotificationSystem:: ") + _notificationSystem->typeName());
    if (LocalNotificationsData::settingsToggleStatus(engine().service<engine::PrefsStore>())) {
        Reschedule();
        CustomLog::Log("Exit");
    }
}

void LocalNotificationsService::Reschedule() {
    if (!notificationsState()) return;
    // The old reminders and timer go first; otherwise each pass would add another set of reminders
    // and another running timer.
    Cancel();
    ScheduleAll();
    CustomLog::Log("Notifications rescheduled");
    _timer = StartRoutine(Timer());
}

engine::Routine LocalNotificationsService::Timer() {
    CustomLog::Log("Timer started");
    // Each pass counts the intervals afresh. With the default 30 seconds, a 24-hour reminder fires
    // 24 hours after the last pass, so up to 30 seconds less than a day after the game closes.
    co_await engine::WaitRealSeconds(rescheduleSecondsInterval);
    // This routine is the running timer: the reschedule starts the next one rather than stopping this.
    _timer = 0;
    // If notifications have been switched off meanwhile, this returns early and no further timer
    // starts.
    Reschedule();
    CustomLog::Log("Timer ended");
}

void LocalNotificationsService::Cancel() {
    CustomLog::Log("Canceling notifications");
    // Tests the feature only, not the player's setting: switching the setting off is what calls
    // this, so testing it here would leave the reminders in place.
    if (!active()) {
        CustomLog::Log("Notifications not active!!");
        return;
    }
    if (_timer != 0) StopRoutine(_timer);
    _timer = 0;
    if (_notificationSystem) _notificationSystem->CancelNotifications();
    CustomLog::Log("Notifications canceled");
}

void LocalNotificationsService::ScheduleAll() {
    CustomLog::Log("Scheduling notifications:: Started");
    // A marked reminder is skipped while the precondition is false, which is its initial value;
    // unmarked ones depend on isActive alone.
    for (const LocalNotificationData& n : notificationsData->notifications)
        if (n.isActive && (!n.usingPrecondition || _precondition)) _notificationSystem->Schedule(n);
    CustomLog::Log("Scheduling notifications:: Ended");
}

void LocalNotificationsService::OnNotificationsToggled(bool currentState) {
    CustomLog::Log(std::string("Notifications status: ") + (currentState ? "True" : "False"));
    // Reschedule reads the stored setting again instead of trusting currentState, so the new value
    // has to be in the store before the event is raised.
    if (currentState)
        Reschedule();
    else
        Cancel();
}

void LocalNotificationsService::OnPreconditionStatusChange(bool status) {
    if (!notificationsState()) return;
    // An unchanged status must not restart the timer and the whole schedule.
    if (status == _precondition) {
        CustomLog::Log(" Precondition value not changed");
        return;
    }
    CustomLog::Log(std::string(" Preconditions status: ") + (status ? "True" : "False"));
    _precondition = status;
    Reschedule();
}
