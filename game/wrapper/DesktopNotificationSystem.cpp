/*
 * Schedules and cancels local reminders on one notification channel. Initialize has to succeed
 * before Schedule does anything: it looks the channel up, registers it if needed and sets the flag
 * that Schedule checks. CancelNotifications does not need that flag, only a device.
 */
#include "game/wrapper/DesktopNotificationSystem.h"

#include <chrono>
#include <utility>

#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"
#include "game/services/LocalNotificationData.h"
#include "game/wrapper/CustomLog.h"

namespace {

std::string Text(bool b) { return b ? "True" : "False"; }

}  // namespace

DesktopNotificationSystem::DesktopNotificationSystem(std::string channelId, engine::LocalNotifications* device,
                                                     engine::PrefsStore* prefs)
    : NotificationSystem(prefs), _channelId(std::move(channelId)), _device(device) {
    CustomLog::Log("Enter:: channelId: " + _channelId);
}

void DesktopNotificationSystem::Initialize() {
    CustomLog::Log("Enter");
    // Returning here leaves _isInitialized false, which is what keeps Schedule from using a null
    // device.
    if (!_device) {
        CustomLog::Log("no local notifications on this platform");
        return;
    }
    _channel = _device->GetNotificationChannel(_channelId);
    CustomLog::Log("Channel: " + _channel.name + " channelID: " + _channel.id + " channelID internal:" + _channelId);
    // A returned channel with a different id means ours is not registered yet; a matching one is
    // reused as it is.
    if (_channel.id != _channelId) RegisterChannel();
    _isInitialized = true;
}

void DesktopNotificationSystem::RegisterChannel() {
    CustomLog::Log("Enter");
    _channel = {};
    _channel.id = _channelId;
    _channel.name = "Mirthwell";
    _channel.description = "Local Game Notifications";
    _channel.importance = 4;
    _device->RegisterNotificationChannel(_channel);
    CustomLog::Log("Channel registered:: id:" + _channel.id);
}

void DesktopNotificationSystem::Schedule(const LocalNotificationData& data) {
    CustomLog::Log("Enter: isInitialized " + Text(_isInitialized));
    if (!_isInitialized) {
        CustomLog::Log("isInitialized:: " + Text(_isInitialized));
        return;
    }
    // Cleared first so that no field of the previous reminder carries over.
    _notification = {};
    _notification.title = data.title;
    _notification.text = data.subtitle;
    _notification.smallIcon = "icon_small";
    _notification.largeIcon = "icon_large";
    // The interval counts from now in hours: 24 gives a fire time one day ahead, and Scheduled
    // below reports it as 86400 seconds.
    _notification.fireTime = _device->now() + std::chrono::hours(data.hoursInterval);
    CustomLog::Log("Notification: Title:" + _notification.title + " Text: " + _notification.text +
                   " FireTime:" + engine::LocalTimeText(_notification.fireTime));
    CustomLog::Log("Channel id: " + _channelId);
    _device->SendNotification(_notification, _channelId);
    CustomLog::Log("Notification sent !");
    Scheduled.Raise(_notification.title, static_cast<double>(data.hoursInterval) * 3600.0);
    SetFirstTimeNotificationSetup();
}

void DesktopNotificationSystem::CancelNotifications() {
    CustomLog::Log("Enter");
    // Nothing is cancelled without a device or while IsNotificationFirstSession() holds; Canceled
    // is raised either way and carries the outcome.
    const bool cancel = _device && !IsNotificationFirstSession();
    if (cancel) _device->CancelAllScheduledNotifications();
    CustomLog::Log("Notifications canceled " + Text(cancel));
    Canceled.Raise(cancel);
}
