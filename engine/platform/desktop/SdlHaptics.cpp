/*
 * Plays haptic pulses as rumble on a single game controller, which stays open between calls and is
 * searched for again once it has been detached.
 */
#include "engine/platform/desktop/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

SdlHaptics::SdlHaptics() : _initialised(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlHaptics::~SdlHaptics() {
    if (_controller) SDL_GameControllerClose(_controller);
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Asking can open or close a controller, which is why the cached handle is mutable: a detached one
// is closed here, then the first that can rumble is kept.
SDL_GameController* SdlHaptics::Controller() const {
    if (!_initialised) return nullptr;
    if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
    if (_controller) SDL_GameControllerClose(_controller);
    _controller = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c))
            _controller = c;
        else if (c)
            SDL_GameControllerClose(c);
    }
    return _controller;
}

bool SdlHaptics::supported() const { return Controller() != nullptr; }

void SdlHaptics::Play(HapticPattern pattern) {
    const HapticPulse pulse = PulseOf(pattern);
    if (pulse.seconds <= 0.0f || pulse.strength <= 0.0f) return;
    SDL_GameController* c = Controller();
    if (!c) return;
    // The clamp keeps the value within SDL's 16 bits: 0.6 becomes 39321 and drives both motors,
    // 0.4 becomes 26214 and drives only the light one.
    const auto strength = static_cast<Uint16>(std::lround(std::clamp(pulse.strength, 0.0f, 1.0f) * 0xFFFF));
    const auto ms = static_cast<Uint32>(std::lround(pulse.seconds * 1000.0f));
    // The heavy motor carries the strong pulses; the light one adds the tick of every pulse.
    SDL_GameControllerRumble(c, pulse.strength >= 0.5f ? strength : 0, strength, ms);
}

}  // namespace engine
