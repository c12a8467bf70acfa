/*
 * Turns a button into a screen point for a tap, or into nothing when a tap there would not reach
 * it.
 */
#include "game/debug/ScreenTaps.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

std::optional<glm::vec2> TapPoint(engine::Engine& engine, const engine::Button& button) {
    if (!button.isActiveAndEnabled() || !button.IsInteractable()) return std::nullopt;
    auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const glm::vec2 centre = rect->screenRect().min + rect->screenRect().size * 0.5f;
    engine::GameObject* hit = engine::UiEventSystem::Raycast(engine, centre);
    // A hit on a child of the button, such as its label, still counts as the button's own.
    if (!hit || !hit->transform().IsChildOf(button.transform())) return std::nullopt;
    return centre;
}
