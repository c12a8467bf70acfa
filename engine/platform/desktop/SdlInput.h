#pragma once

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

private:
    const SdlWindow* _window;
    PointerTracker _pointer;
};

}  // namespace engine
