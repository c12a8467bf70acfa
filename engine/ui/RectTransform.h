#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;

// Where an element of a screen sits inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle (equal anchors pin the element to a point, different ones stretch it with the
// parent); the pivot is the fraction of the element's own rectangle that anchoredPosition places,
// relative to the point between the anchors that the pivot selects; sizeDelta is the size beyond what
// the anchors span. The object's Transform supplies the local scale (x and y, about the pivot, passed
// down to the children); its local position and rotation are not used by screens.
// An object of a canvas without a RectTransform covers its parent's rectangle.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 pivot() const { return _pivot; }
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 v) { _anchorMin = v; }
    void SetAnchorMax(glm::vec2 v) { _anchorMax = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) { _anchorMin = min, _anchorMax = max; }
    void SetPivot(glm::vec2 v) { _pivot = v; }
    void SetAnchoredPosition(glm::vec2 v) { _anchoredPosition = v; }
    void SetSizeDelta(glm::vec2 v) { _sizeDelta = v; }

    // Offsets of the lower left and upper right corners from their anchors (for stretched elements).
    glm::vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    glm::vec2 offsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Makes the element `size` long along the axis with the anchors it has now (the parent's size counts).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The element's rectangle in its own units, relative to its pivot (unscaled).
    UiRect rect() const;
    // In canvas units, origin at the canvas's bottom left, scales of the parents applied.
    UiRect canvasRect() const;
    // In screen pixels, origin at the bottom left (the pointer's space).
    UiRect screenRect() const;
    bool Contains(glm::vec2 screenPoint) const { return screenRect().Contains(screenPoint); }
    // The root canvas this element belongs to; null outside any canvas (then the element is laid out
    // in a zero-sized parent at the origin, one pixel per unit).
    Canvas* canvas() const;

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
};

}  // namespace engine
