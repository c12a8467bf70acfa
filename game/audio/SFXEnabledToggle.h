#pragma once

#include "engine/events/StaticEvent.h"
#include "game/audio/SettingToggle.h"

// The sound-effects switch of the options screen. It only asks: the controller owns the setting and
// answers with SoundEffectsEnabled, which this shows as the active or the inactive picture.
class SFXEnabledToggle : public SettingToggle {
public:
    static inline engine::StaticEvent<> SfxToggled{"SFXEnabledToggle.SfxToggled"};

    void OnSoundEffectsEnabled(bool enabled) { Show(enabled); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPressed() override { SfxToggled.Raise(); }
};
