#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct InputSnapshot;
class UiPainter;

// Something the window draws over the game's screens (the advert overlay, the developer overlay).
// It sees each frame's input before the game and may take it: what it clears, the game never sees.
class Overlay {
public:
    virtual ~Overlay() = default;
    // At the start of each frame, topmost overlay first.
    virtual void FilterInput(InputSnapshot&) {}
    // Between frames, with the real seconds since the previous call.
    virtual void Update(double) {}
    // After the screens, in screen pixels; between the painter's Begin and End.
    virtual void Draw(UiPainter& painter, glm::vec2 screenSize) = 0;
};

}  // namespace engine
