#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// Something a screen draws in its object's rectangle: the base of Image and TextLabel. Drawn only while
// enabled and on an active object under an enabled canvas; caught by the pointer only as a raycast
// target whose groups block raycasts (whatever its colour's alpha: a transparent target still catches).
class Graphic : public Component {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color = colors::white;
    bool _raycastTarget;
};

}  // namespace engine
