#pragma once

#include <string_view>

#include "engine/events/StaticEvent.h"
#include "game/audio/SettingToggle.h"

// The reminders switch of the options screen. It only records the player's choice
// ("NotificationsEnabled") and announces it to the local-notifications service, at its first
// activation and on every press. A refused permission turns it off.
class NotificationsEnabledToggle : public SettingToggle {
public:
    static inline engine::StaticEvent<bool> NotificationsToggled{"NotificationsEnabledToggle.NotificationsToggled"};
    static constexpr std::string_view _notificationsPrefsKey = "NotificationsEnabled";

    // The platform's answer to the notification permission request.
    void OnAuthorization(bool granted);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnPressed() override;

private:
    void Store();
};
