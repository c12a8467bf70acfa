/*
 * Reads the stored haptics setting, flips it on a press, saves it and then announces the new
 * value.
 */
#include "game/audio/ToggleHapticsButton.h"

#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"

void ToggleHapticsButton::Awake() {
    const engine::Haptics* haptics = engine().service<engine::Haptics>();
    // Used when nothing is stored: a device without haptics, or without the service, starts
    // switched off.
    const int fallback = haptics && haptics->supported() ? 1 : 0;
    if (const engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        _currentlyActive = prefs->GetInt(StoredKeys::HapticsEnabled.name, fallback) == 1;
    else
        _currentlyActive = fallback == 1;
    // Comes last because the base draws the picture from _currentlyActive.
    SettingToggle::Awake();
}

void ToggleHapticsButton::OnPressed() {
    // Show updates _currentlyActive, so the lines below store and announce the new state.
    Show(!_currentlyActive);
    if (engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        prefs->SetInt(StoredKeys::HapticsEnabled.name, _currentlyActive ? 1 : 0);
    HapticsToggled.Raise(_currentlyActive);
}
