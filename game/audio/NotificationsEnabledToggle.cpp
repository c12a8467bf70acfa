/*
 * Keeps the notifications switch, its stored value and its listeners in step. Start shows the
 * stored state and announces it; a press flips it, saves it and announces it. Show comes before
 * Store and the event, because both use _currentlyActive as it stands after the change.
 */
#include "game/audio/NotificationsEnabledToggle.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"
#include "game/wrapper/NotificationSystem.h"

static_assert(NotificationsEnabledToggle::_notificationsPrefsKey == std::string_view("NotificationsEnabled"));

void NotificationsEnabledToggle::Awake() {
    SettingToggle::Awake();
    NotificationSystem::OnAuthorization.Subscribe(this, &NotificationsEnabledToggle::OnAuthorization);
}

void NotificationsEnabledToggle::OnDestroy() {
    NotificationSystem::OnAuthorization.Unsubscribe(this, &NotificationsEnabledToggle::OnAuthorization);
    SettingToggle::OnDestroy();
}

void NotificationsEnabledToggle::Start() {
    if (const engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        Show(StoredKeys::Read(*prefs, StoredKeys::NotificationsEnabled) == 1);
    else
        Show(StoredKeys::NotificationsEnabled.defaultValue == 1);
    NotificationsToggled.Raise(_currentlyActive);
}

void NotificationsEnabledToggle::OnPressed() {
    Show(!_currentlyActive);
    Store();
    NotificationsToggled.Raise(_currentlyActive);
}

void NotificationsEnabledToggle::OnAuthorization(bool granted) {
    // An answer can turn the switch off but never on: on and refused becomes off, while off and
    // granted stays off.
    Show(_currentlyActive && granted);
    Store();
}

void NotificationsEnabledToggle::Store() {
    if (engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        prefs->SetInt(StoredKeys::NotificationsEnabled.name, _currentlyActive ? 1 : 0);
}
