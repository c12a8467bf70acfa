/*
 * Flattens the canvases of one or more scenes into a list of elements in draw order.
 * CollectUiElements sorts the root canvases and Visit walks each one depth first, carrying layout
 * and group state down. DrawList then filters that list for rendering, while TopmostRaycastTarget
 * searches a list from its end.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace engine {
namespace {

// `node` and `group` must already include the object itself; the recursion below computes both for
// each child before descending.
void Visit(const GameObject& object, const detail::UiNode& node, UiGroupState group, std::vector<UiDrawItem>& out) {
    for (const auto& c : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (!graphic || !graphic->enabled() || graphic->destroyed()) continue;
        UiDrawItem item;
        item.graphic = graphic;
        item.image = dynamic_cast<const Image*>(graphic);
        item.label = dynamic_cast<const TextLabel*>(graphic);
        item.canvas = node.canvas;
        item.screenRect = node.screenRect();
        item.pixelScale = node.scale * node.scaleFactor;
        item.alpha = group.alpha * graphic->color().a;
        item.group = group;
        out.push_back(item);
    }
    for (const Transform* t : object.transform().children()) {
        const GameObject& child = t->gameObject();
        if (!child.activeInHierarchy()) continue;
        // A disabled inner canvas hides its subtree; an enabled one is walked like any other
        // object, and its items keep the outer canvas.
        if (const auto* inner = child.GetComponent<Canvas>(); inner && !inner->enabled()) continue;
        Visit(child, detail::ChildNode(node, child), CanvasGroup::Apply(group, child), out);
    }
}

// Under half a pixel across an element shows nothing (a text's glyphs have a smallest size of their own,
// so a label scaled to nothing would otherwise leave a speck).
constexpr float kSmallestPixels = 0.5f;

// Removing items keeps the order of the rest, so the result is still in draw order.
std::vector<UiDrawItem> Visible(std::vector<UiDrawItem> items) {
    std::erase_if(items, [](const UiDrawItem& item) {
        // The label limit is one pixel of font height: a size 20 font at a vertical scale of 0.04
        // comes to 0.8 pixels and is dropped, however large its rectangle.
        const bool shrunk = item.screenRect.width() < kSmallestPixels || item.screenRect.height() < kSmallestPixels ||
                            (item.label && item.label->fontSize() * item.pixelScale.y < kSmallestPixels * 2.0f);
        return item.alpha <= 0.0f || shrunk;
    });
    return items;
}

}  // namespace

void CollectUiElements(const SceneList& scenes, std::vector<UiDrawItem>& out, std::vector<const Canvas*>& roots) {
    // Clearing a vector keeps its capacity, so a caller that passes the same ones every frame
    // avoids most allocations.
    out.clear();
    roots.clear();
    // Inserted in sorting order, after the ones of the same order found before.
    const auto before = [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); };
    for (Scene* scene : scenes)
        scene->ForEachObjectOfType<Canvas>([&](const Canvas& canvas) {
            // Inner canvases are reached through their root, so listing them here would draw them
            // twice. With orders 0 and 5 already in place, another 0 goes between them.
            if (canvas.enabled() && canvas.isRootCanvas())
                roots.insert(std::upper_bound(roots.begin(), roots.end(), &canvas, before), &canvas);
        });
    // Effective also counts groups on objects above the canvas, which Visit never passes through.
    for (const Canvas* canvas : roots)
        Visit(canvas->gameObject(), detail::CanvasNode(*canvas), CanvasGroup::Effective(canvas->gameObject()), out);
}

std::vector<UiDrawItem> UiElements(Scene& scene) {
    SceneList scenes;
    scenes.push_back(&scene);
    std::vector<UiDrawItem> out;
    std::vector<const Canvas*> roots;
    CollectUiElements(scenes, out, roots);
    return out;
}

std::vector<UiDrawItem> UiElements(Engine& engine) {
    std::vector<UiDrawItem> out;
    std::vector<const Canvas*> roots;
    CollectUiElements(engine.scenes(), out, roots);
    return out;
}

std::vector<UiDrawItem> DrawList(Scene& scene) { return Visible(UiElements(scene)); }
std::vector<UiDrawItem> DrawList(Engine& engine) { return Visible(UiElements(engine)); }

// The result points into `elements` and is valid only until that vector changes.
const UiDrawItem* TopmostRaycastTarget(const std::vector<UiDrawItem>& elements, glm::vec2 screenPoint) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->graphic->raycastTarget() && it->group.blocksRaycasts && it->screenRect.Contains(screenPoint))
            return &*it;
    return nullptr;
}

}  // namespace engine
