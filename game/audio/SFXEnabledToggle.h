#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The sound-effects switch of the options screen. It only asks: the controller owns the setting and
// answers with SoundEffectsEnabled, which this shows as the active or the inactive picture.
class SFXEnabledToggle : public engine::Component {
public:
    static inline engine::StaticEvent<> SfxToggled{"SFXEnabledToggle.SfxToggled"};

    engine::Image* image = nullptr;  // the picture of the state (not the button's plate)
    std::string activeSprite;
    std::string inactiveSprite;

    bool currentlyActive() const { return _currentlyActive; }

    void OnSoundEffectsEnabled(bool enabled);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPressed();
    void ShowPicture();

    engine::Button* _button = nullptr;
    bool _currentlyActive = true;
};
