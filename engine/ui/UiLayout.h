#pragma once

#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;

namespace detail {

// One object of a screen, laid out: where its pivot lands on the canvas and how its units map there.
// The draw list builds these top-down and RectTransform bottom-up, through the same two functions.
struct UiNode {
    const Canvas* canvas = nullptr;  // root canvas; null outside any
    glm::vec2 pivotPosition{0.0f};   // canvas units
    glm::vec2 scale{1.0f};           // canvas units per local unit
    glm::vec2 size{0.0f};            // local units
    glm::vec2 pivot{0.5f};
    float scaleFactor = 1.0f;  // screen pixels per canvas unit

    UiRect localRect() const { return {-pivot * size, size}; }
    UiRect canvasRect() const;
    UiRect screenRect() const;
};

// The canvas object itself: it covers the whole canvas.
UiNode CanvasNode(const Canvas& canvas);
// `child` laid out inside `parent` by its RectTransform (or covering the parent without one).
UiNode ChildNode(const UiNode& parent, const GameObject& child);
// `object` laid out from its root canvas down.
UiNode NodeOf(const GameObject& object);

}  // namespace detail
}  // namespace engine
