#pragma once

#include "engine/events/StaticEvent.h"
#include "game/audio/SettingToggle.h"

// The music switch of the options screen. It only asks: the music controller owns the setting and
// answers with MusicEnabled, which this shows as the active or the inactive picture.
class MusicEnabledToggle : public SettingToggle {
public:
    static inline engine::StaticEvent<> MusicToggle{"MusicEnabledToggle.MusicToggle"};

    void OnMusicEnabled(bool enabled) { Show(enabled); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPressed() override { MusicToggle.Raise(); }
};
