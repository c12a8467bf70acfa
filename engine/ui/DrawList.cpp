#include "engine/ui/DrawList.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace engine {
namespace {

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
        if (const auto* inner = child.GetComponent<Canvas>(); inner && !inner->enabled()) continue;
        Visit(child, detail::ChildNode(node, child), CanvasGroup::Apply(group, child), out);
    }
}

std::vector<UiDrawItem> Visible(std::vector<UiDrawItem> items) {
    std::erase_if(items, [](const UiDrawItem& item) { return item.alpha <= 0.0f; });
    return items;
}

}  // namespace

void CollectUiElements(const std::vector<Scene*>& scenes, std::vector<UiDrawItem>& out) {
    out.clear();
    std::vector<const Canvas*> roots;
    for (Scene* scene : scenes)
        for (const Canvas* canvas : scene->FindObjectsOfType<Canvas>())
            if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (const Canvas* canvas : roots)
        Visit(canvas->gameObject(), detail::CanvasNode(*canvas), CanvasGroup::Effective(canvas->gameObject()), out);
}

std::vector<UiDrawItem> UiElements(Scene& scene) {
    std::vector<UiDrawItem> out;
    CollectUiElements({&scene}, out);
    return out;
}

std::vector<UiDrawItem> UiElements(Engine& engine) {
    std::vector<UiDrawItem> out;
    CollectUiElements(engine.scenes(), out);
    return out;
}

std::vector<UiDrawItem> DrawList(Scene& scene) { return Visible(UiElements(scene)); }
std::vector<UiDrawItem> DrawList(Engine& engine) { return Visible(UiElements(engine)); }

const UiDrawItem* TopmostRaycastTarget(const std::vector<UiDrawItem>& elements, glm::vec2 screenPoint) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->graphic->raycastTarget() && it->group.blocksRaycasts && it->screenRect.Contains(screenPoint))
            return &*it;
    return nullptr;
}

}  // namespace engine
