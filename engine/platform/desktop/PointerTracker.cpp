#include "engine/platform/desktop/PointerTracker.h"

#include "engine/input/Input.h"

namespace engine {
namespace {
// A stuck event source must not grow the queue without end; far more than one frame ever holds.
constexpr std::size_t kMaxPending = 256;
}  // namespace

void PointerTracker::Queue(Event::Kind kind, glm::vec2 position) {
    if (_pending.size() >= kMaxPending) _pending.pop_front();
    _pending.push_back({kind, position});
}

void PointerTracker::Press(std::int64_t contact, glm::vec2 position) {
    if (_ownerDown) return;  // another contact holds the pointer
    _owner = contact;
    _ownerDown = true;
    Queue(Event::Kind::Press, position);
}

void PointerTracker::Move(std::int64_t contact, glm::vec2 position) {
    // A mouse hovering with nothing held still moves the pointer; a second finger never does.
    if (_ownerDown ? contact != _owner : contact != kMouse) return;
    Queue(Event::Kind::Move, position);
}

void PointerTracker::Release(std::int64_t contact, glm::vec2 position) {
    if (!_ownerDown || contact != _owner) return;
    _ownerDown = false;
    Queue(Event::Kind::Release, position);
}

void PointerTracker::Cancel() {
    if (!_ownerDown) return;
    _ownerDown = false;
    Queue(Event::Kind::Release, _position);
}

void PointerTracker::Apply(InputSnapshot& snapshot) {
    bool changed = false;
    while (!_pending.empty()) {
        const Event& e = _pending.front();
        if (e.kind != Event::Kind::Move) {
            // A second press or release waits for the next frame, so the game sees both edges.
            if (changed) break;
            _held = e.kind == Event::Kind::Press;
            changed = true;
        }
        _position = e.position;
        _pending.pop_front();
    }
    snapshot.pointerHeld = _held;
    snapshot.pointerPosition = _position;
}

}  // namespace engine
