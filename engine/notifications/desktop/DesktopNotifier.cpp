/*
 * Wraps libnotify: Open starts the library if needed, Show sends one notification and keeps the
 * reason for a failure, and the destructor shuts the library down.
 */
#include "engine/notifications/desktop/DesktopNotifier.h"

#include <libnotify/notify.h>

#include "engine/notifications/LocalNotifications.h"

namespace engine {

std::unique_ptr<DesktopNotifier> DesktopNotifier::Open(const std::string& appName, std::string& why) {
    if (!notify_is_initted() && !notify_init(appName.c_str())) {
        why = "the notification library did not start";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<DesktopNotifier>(new DesktopNotifier());
}

DesktopNotifier::~DesktopNotifier() {
    if (notify_is_initted()) notify_uninit();
}

bool DesktopNotifier::Show(const LocalNotification& n) {
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    // GLib requires the error pointer to start null. The message is copied into _lastError before
    // the error is freed.
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    if (!ok) _lastError = error ? error->message : "no notification service";
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace engine
