/*
 * Turns the SDL event queue into one frame's input snapshot. Each poll drains the queue, offering
 * events to the filter before the game's own handling. Key and quit events are written straight
 * into the snapshot, while mouse and touch events go through the pointer tracker, which is applied
 * once the queue is empty.
 */
#include "engine/platform/desktop/SdlInput.h"

#include <SDL.h>

#include "engine/platform/desktop/SdlWindow.h"

namespace engine {
namespace {

// The ranges are mapped by offset, so 'c' becomes Key::A + 2; this needs Key to keep its letters,
// digits and function keys each in an unbroken run in SDL's order. Codes with no counterpart give
// Key::None, which Poll drops.
Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return Key::None;
    }
}

}  // namespace

void SdlInput::Poll(std::int64_t, InputSnapshot& s) {
    const glm::vec2 drawable(_window->drawableSize());
    const glm::ivec2 windowSize = _window->windowSize();
    // At least 1, since both sizes are divisors below.
    const glm::vec2 window(std::max(windowSize.x, 1), std::max(windowSize.y, 1));
    // Mouse events come in window units from the top; the game wants drawable pixels from the bottom.
    auto fromWindow = [&](int x, int y) {
        // With a 540 x 960 window on a 1080 x 1920 drawable, a click at (270, 240) lands at (540,
        // 1440).
        return glm::vec2(static_cast<float>(x) * drawable.x / window.x,
                         drawable.y - static_cast<float>(y) * drawable.y / window.y);
    };
    // SDL gives finger positions as fractions of the window, so only the drawable size is needed.
    auto fromTouch = [&](float x, float y) { return glm::vec2(x * drawable.x, (1.0f - y) * drawable.y); };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A quit request skips the filter, so the filter cannot keep the window from closing.
        if (_filter && e.type != SDL_QUIT && _filter(&e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                s.quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    _pointer.Cancel();
                    // Keys let go while another window has the focus may send no release here, so
                    // they would stay held without this.
                    s.keysHeld.fill(false);
                }
                break;
            // Touches also arrive as made-up mouse events; the finger events are the ones used.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    _pointer.Press(PointerTracker::kMouse, fromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    _pointer.Release(PointerTracker::kMouse, fromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    _pointer.Move(PointerTracker::kMouse, fromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                _pointer.Press(e.tfinger.fingerId, fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                _pointer.Move(e.tfinger.fingerId, fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                _pointer.Release(e.tfinger.fingerId, fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const Key key = KeyOf(e.key.keysym.sym);
                if (key == Key::None) break;
                const auto i = static_cast<std::size_t>(key);
                const bool down = e.type == SDL_KEYDOWN;
                // Auto-repeat does not count as a new press. A key that goes down and up within
                // one poll ends with keysPressed set and keysHeld clear.
                if (down && !e.key.repeat) s.keysPressed[i] = true;
                s.keysHeld[i] = down;
                break;
            }
            default:
                break;
        }
    }
    // After the loop, so that this poll's events reach this frame; a second press or release stays
    // queued in the tracker for the next poll.
    _pointer.Apply(s);
}

}  // namespace engine
