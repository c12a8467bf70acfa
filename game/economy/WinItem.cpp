/*
 * Carries a reward item from its row to `endPos` in the window. ItemShow reparents the item,
 * starts its animation and zeroes `remTime`; Update then moves it until `remTime` reaches
 * `moveTime`. With the default values the item rests until ItemShow runs.
 */
#include "game/economy/WinItem.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"

// The item keeps where it shows as it moves from the row onto the window, which the next opening of
// the screen clears of items.
void WinItem::ItemShow() {
    if (!winItem) return;
    engine::Transform* segment = transform().parent();
    engine::Transform* window = segment ? segment->parent() : nullptr;
    auto* rect = winItem->gameObject().GetComponent<engine::RectTransform>();
    auto* windowRect = window ? window->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (window && rect && windowRect && winItem->parent() != window) {
        // Both rects are read before SetParent, which changes what the item's position is measured
        // from.
        const engine::UiRect was = rect->canvasRect();
        const engine::UiRect room = windowRect->canvasRect();
        winItem->SetParent(window, false);
        // Centre anchors make the position count from the window's centre, as `endPos` does.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(was.min + was.size * 0.5f - (room.min + room.size * 0.5f));
    }
    if (auto* animator = winItem->gameObject().GetComponent<engine::Animator>()) animator->SetInteger("state", 1);
    remTime = 0.0f;
}

void WinItem::Update() {
    if (engine().input().GetKey(engine::Key::A)) ItemShow();
    if (!winItem || remTime >= moveTime) return;
    // Blends from the current position, not the starting one: at 0.1 of 0.2 seconds it covers half
    // of what remains.
    if (auto* rect = winItem->gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(glm::mix(rect->anchoredPosition(), glm::vec2(endPos.x, endPos.y),
                                           moveTime > 0.0f ? remTime / moveTime : 1.0f));
    remTime += engine().time().deltaTime();
}
