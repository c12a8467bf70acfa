/*
 * Works out where a screen object's rectangle lands, one parent-to-child step at a time. A node's
 * pivot is the origin of its local units; scale turns those into canvas units, and scaleFactor
 * turns canvas units into pixels. NodeOf gathers the parents first and then lays them out from the
 * top, because each step needs its finished parent.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>
#include <vector>

namespace engine::detail {

UiRect UiNode::canvasRect() const {
    const UiRect local = localRect();
    // A negative scale mirrors the element; the rectangle stays the same area.
    const glm::vec2 a = pivotPosition + scale * local.min;
    const glm::vec2 b = pivotPosition + scale * local.max();
    const glm::vec2 lo = glm::min(a, b);
    return {lo, glm::max(a, b) - lo};
}

UiRect UiNode::screenRect() const {
    const UiRect r = canvasRect();
    return {r.min * scaleFactor, r.size * scaleFactor};
}

UiNode CanvasNode(const Canvas& canvas) {
    UiNode node;
    node.canvas = &canvas;
    node.size = canvas.size();
    node.pivot = glm::vec2(0.5f);
    node.pivotPosition = node.size * 0.5f;
    node.scaleFactor = canvas.scaleFactor();
    return node;
}

UiNode ChildNode(const UiNode& parent, const GameObject& child) {
    // Without a RectTransform the object stretches over its parent.
    glm::vec2 anchorMin{0.0f}, anchorMax{1.0f}, pivot{0.5f}, anchoredPosition{0.0f}, sizeDelta{0.0f};
    if (const auto* rt = child.GetComponent<RectTransform>()) {
        anchorMin = rt->anchorMin();
        anchorMax = rt->anchorMax();
        pivot = rt->pivot();
        anchoredPosition = rt->anchoredPosition();
        sizeDelta = rt->sizeDelta();
    }
    const glm::vec2 parentMin = parent.localRect().min;
    const glm::vec2 lowAnchor = parentMin + anchorMin * parent.size;
    const glm::vec2 highAnchor = parentMin + anchorMax * parent.size;
    // With a parent 200 wide and pivot 0.5, its left edge is -100. Anchors 0 and 1 then give -100
    // and 100, and a pivot of 0.5 with an anchored position of 10 lands at 10.
    const glm::vec2 pivotInParent = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;

    UiNode node = parent;
    // Equal anchors leave sizeDelta as the whole size; anchors 0 and 1 in a parent of 200 with a
    // sizeDelta of -20 give 180.
    node.size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    node.pivot = pivot;
    node.pivotPosition = parent.pivotPosition + parent.scale * pivotInParent;
    const glm::vec3 s = child.transform().localScale();
    node.scale = parent.scale * glm::vec2(s.x, s.y);
    return node;
}

UiNode NodeOf(const GameObject& object) {
    std::vector<const GameObject*> chain;  // object first, root last
    std::size_t rootCanvas = 0;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if (const auto* c = t->gameObject().GetComponent<Canvas>()) canvas = c, rootCanvas = chain.size() - 1;
    }
    std::size_t i = chain.size();
    UiNode node;  // outside a canvas: a zero-sized parent at the origin
    if (canvas) {
        node = CanvasNode(*canvas);
        // The canvas object is already laid out, so the loop starts at its child on the chain and
        // does nothing when the object is the canvas itself.
        i = rootCanvas;
    }
    while (i-- > 0) node = ChildNode(node, *chain[i]);
    return node;
}

}  // namespace engine::detail
