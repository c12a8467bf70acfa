/*
 * Connects the switch to the music controller's answers from Awake to OnDestroy, after the base
 * class's own step in both.
 */
#include "game/audio/MusicEnabledToggle.h"

#include "game/audio/MusicController.h"

void MusicEnabledToggle::Awake() {
    SettingToggle::Awake();
    MusicController::MusicEnabled.Subscribe(this, &MusicEnabledToggle::OnMusicEnabled);
}

void MusicEnabledToggle::OnDestroy() {
    SettingToggle::OnDestroy();
    MusicController::MusicEnabled.Unsubscribe(this, &MusicEnabledToggle::OnMusicEnabled);
}
