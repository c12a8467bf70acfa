/*
 * Listens for the controller's answer from Awake on, early enough for the state the controller
 * announces in its Start.
 */
#include "game/audio/SFXEnabledToggle.h"

#include "game/audio/SFXController.h"

void SFXEnabledToggle::Awake() {
    SettingToggle::Awake();
    SFXController::SoundEffectsEnabled.Subscribe(this, &SFXEnabledToggle::OnSoundEffectsEnabled);
}

void SFXEnabledToggle::OnDestroy() {
    SettingToggle::OnDestroy();
    SFXController::SoundEffectsEnabled.Unsubscribe(this, &SFXEnabledToggle::OnSoundEffectsEnabled);
}
