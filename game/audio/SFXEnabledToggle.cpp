#include "game/audio/SFXEnabledToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SFXController.h"

void SFXEnabledToggle::Awake() {
    _button = gameObject().GetComponent<engine::Button>();
    if (_button) _button->onClick.Subscribe(this, &SFXEnabledToggle::OnPressed);
    SFXController::SoundEffectsEnabled.Subscribe(this, &SFXEnabledToggle::OnSoundEffectsEnabled);
    ShowPicture();
}

void SFXEnabledToggle::OnDestroy() {
    if (_button) _button->onClick.Unsubscribe(this, &SFXEnabledToggle::OnPressed);
    SFXController::SoundEffectsEnabled.Unsubscribe(this, &SFXEnabledToggle::OnSoundEffectsEnabled);
}

void SFXEnabledToggle::OnSoundEffectsEnabled(bool enabled) {
    _currentlyActive = enabled;
    ShowPicture();
}

void SFXEnabledToggle::OnPressed() { SfxToggled.Raise(); }

void SFXEnabledToggle::ShowPicture() {
    if (image) image->SetSprite(_currentlyActive ? activeSprite : inactiveSprite);
}
