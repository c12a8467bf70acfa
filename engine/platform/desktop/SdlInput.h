#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/platform/desktop/PointerTracker.h"

namespace engine {

class SdlWindow;

// The window's events as the game's input: the left mouse button or the first finger is the pointer
// (in drawable pixels, origin bottom left), keys by the letter on them, Escape (and a phone's back
// key) as Key::Escape, the close button as a quit request. Drains the window's event queue on every
// poll, so the window stays responsive.
class SdlInput : public InputBackend {
public:
    explicit SdlInput(const SdlWindow& window) : _window(&window) {}
    void Poll(std::int64_t frame, InputSnapshot& snapshot) override;
    // Sees every SDL_Event first; returning true keeps it from the game (the developer panel's clicks).
    using EventFilter = std::function<bool(const void* sdlEvent)>;
    void SetEventFilter(EventFilter filter) { _filter = std::move(filter); }

private:
    const SdlWindow* _window;
    PointerTracker _pointer;
    EventFilter _filter;
};

}  // namespace engine
