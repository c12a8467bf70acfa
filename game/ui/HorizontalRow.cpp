/*
 * Lays the row out anew each frame in two passes, first counting the children that take part and
 * then placing them, so added or hidden children need no notice.
 */
#include "game/ui/HorizontalRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void HorizontalRow::LateUpdate() {
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    if (!own) return;
    // Both passes share this test, so the count and the placed children agree.
    const auto placed = [](const engine::Transform* child) {
        return !child->gameObject().destroyed() && child->gameObject().activeSelf() &&
               child->gameObject().GetComponent<engine::RectTransform>();
    };
    int count = 0;
    for (const engine::Transform* child : transform().children()) count += placed(child) ? 1 : 0;
    // Also keeps the division below from dividing by zero.
    if (count == 0) return;
    const engine::UiRect room = own->rect();
    // With 500 units of room and a spacing of 12, three children get 476 / 3, about 158.7 each;
    // two would get 244 and are capped at 160.
    const float width = std::min(maxChildWidth, (room.width() - spacing * static_cast<float>(count - 1)) / count);
    const float total = width * static_cast<float>(count) + spacing * static_cast<float>(count - 1);
    // Centre of the first child, measured from the row's middle: two children of 160 total 332,
    // giving -86 and then 86.
    float x = -total * 0.5f + width * 0.5f;
    for (engine::Transform* child : transform().children()) {
        if (!placed(child)) continue;
        auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({x, 0.0f});
        rect->SetSizeDelta({width, room.height()});
        x += width + spacing;
    }
}
