#pragma once

#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <limits>

namespace engine {

struct InputSnapshot;

// Turns the window's mouse and touch events into the game's single pointer. The pointer belongs to
// whichever contact pressed first (the left mouse button or the first finger) until it lifts; other
// contacts are ignored meanwhile. A frame sees at most one press or release: a click that goes down
// and up between two frames is held for one frame and released in the next, so no tap is lost.
class PointerTracker {
public:
    // Who a contact is: the mouse, or a finger's id (which never takes this value).
    static constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

    void Press(std::int64_t contact, glm::vec2 position);
    void Move(std::int64_t contact, glm::vec2 position);
    void Release(std::int64_t contact, glm::vec2 position);
    // The window lost the focus: whatever is held is released.
    void Cancel();

    // Applies the events since the last call to the frame's snapshot (pointerHeld, pointerPosition).
    void Apply(InputSnapshot& snapshot);

    bool held() const { return _held; }
    glm::vec2 position() const { return _position; }

private:
    struct Event {
        enum class Kind { Press, Move, Release } kind;
        glm::vec2 position;
    };
    void Queue(Event::Kind kind, glm::vec2 position);

    std::deque<Event> _pending;
    std::int64_t _owner = 0;  // the contact holding the pointer, once pressed (queued or applied)
    bool _ownerDown = false;  // that contact is down, as far as the queued events go
    bool _held = false;       // as applied to the frames
    glm::vec2 _position{0.0f};
};

}  // namespace engine
