/*
 * Converts between ways of stating an element's size and position, and asks the layout code for
 * its rectangles.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// Moves the lower left corner and leaves offsetMax alone. With size 100, pivot 0.5 and position 0,
// going from -50 to -30 gives size 80 and position 10, so the other corner stays at 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 shift = v - offsetMin();
    _sizeDelta -= shift;
    _anchoredPosition += shift * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 shift = v - offsetMax();
    _sizeDelta += shift;
    _anchoredPosition += shift * _pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    glm::vec2 parentSize{0.0f};
    if (const Transform* parent = transform().parent()) parentSize = detail::NodeOf(parent->gameObject()).size;
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a size of 300 stores 100.
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
}

UiRect RectTransform::rect() const { return detail::NodeOf(gameObject()).localRect(); }
UiRect RectTransform::canvasRect() const { return detail::NodeOf(gameObject()).canvasRect(); }
UiRect RectTransform::screenRect() const { return detail::NodeOf(gameObject()).screenRect(); }

Canvas* RectTransform::canvas() const {
    Canvas* root = nullptr;
    // Later finds overwrite earlier ones, so the outermost canvas wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
