#pragma once

#include <memory>
#include <string>

namespace engine {

struct LocalNotification;

// Puts notifications on the desktop's notification service (libnotify, over D-Bus).
class DesktopNotifier {
public:
    // Null, with the reason, when the notification library cannot start.
    static std::unique_ptr<DesktopNotifier> Open(const std::string& appName, std::string& why);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // False when the desktop has no notification service to show it (the reason in lastError()).
    bool Show(const LocalNotification& notification);
    const std::string& lastError() const { return _lastError; }

private:
    DesktopNotifier() = default;
    std::string _lastError;
};

}  // namespace engine
