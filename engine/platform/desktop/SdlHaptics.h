#pragma once

#include "engine/platform/Haptics.h"

struct _SDL_GameController;

namespace engine {

// Haptics on a PC: the rumble of a connected game controller. With none connected the device counts as
// having no haptics and pulses do nothing. A controller plugged in later is found at the next question.
class SdlHaptics : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool supported() const override;
    void Play(HapticPattern pattern) override;

private:
    // The open controller that can rumble, opening the first one connected if there is none yet.
    _SDL_GameController* Controller() const;

    bool _initialised = false;
    mutable _SDL_GameController* _controller = nullptr;
};

}  // namespace engine
