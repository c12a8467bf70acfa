#pragma once

#include "engine/events/StaticEvent.h"
#include "game/audio/SettingToggle.h"

// The haptics switch of the options screen. It owns the stored setting ("HapticsEnabled"; absent, it
// is on where the device has haptics) and tells the haptics controller of every change.
class ToggleHapticsButton : public SettingToggle {
public:
    static inline engine::StaticEvent<bool> HapticsToggled{"ToggleHapticsButton.HapticsToggled"};

protected:
    void Awake() override;
    void OnPressed() override;
};
