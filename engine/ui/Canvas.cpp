#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Awake() {
    // The screen's pointer handling exists as soon as the scene shows a screen.
    scene().System<UiEventSystem>();
}

void Canvas::SetReferenceResolution(glm::vec2 size) {
    // A zero or negative reference would make the scale infinite; keep the previous one.
    if (size.x > 0.0f && size.y > 0.0f) _referenceResolution = size;
}

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

glm::vec2 Canvas::screenSize() const {
    const UiScreen* screen = engine().service<UiScreen>();
    if (screen && screen->size.x > 0.0f && screen->size.y > 0.0f) return screen->size;
    return _referenceResolution;
}

float Canvas::scaleFactor() const {
    const glm::vec2 screen = screenSize();
    const float logWidth = std::log2(screen.x / _referenceResolution.x);
    const float logHeight = std::log2(screen.y / _referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine
