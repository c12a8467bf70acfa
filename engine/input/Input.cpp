/*
 * Maps keys to names and back through one table, and starts an input frame by clearing the
 * one-frame flags and polling the backend.
 */
#include "engine/input/Input.h"

#include <string>

namespace engine {

namespace {
// Indexed by Key's value, so the order must match the enum; the assertion checks only the count.
constexpr std::string_view kNames[] = {
    "None", "Escape", "Space", "Return", "Tab", "Backspace", "Up", "Down", "Left", "Right",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kNames) ? kNames[i] : "None";
}

Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return Key::None;
}

void Input::BeginFrame(std::int64_t frame) {
    // Saved before the poll, so a change shows as down or up.
    _wasHeld = _now.pointerHeld;
    _now.keysPressed.fill(false);
    _now.quitRequested = false;
    if (_backend) _backend->Poll(frame, _now);
}

}  // namespace engine
