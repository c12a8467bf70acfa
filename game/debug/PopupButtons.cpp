#include "game/debug/PopupButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/economy/ClientUnlockedWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace {

// The bot reads a popup for a second once it has faded in, as a player would (and a screenshot can
// catch it): the fade timer goes on growing by 3 a second past full opacity at 1.
constexpr float kReadTimer = 1.0f + 3.0f * 1.0f;

}  // namespace

std::vector<ScreenButton*> PopupCloseButtons(const engine::Engine& engine) {
    std::vector<ScreenButton*> buttons;
    for (ClientUnlockedWindow* popup : engine.FindObjectsOfType<ClientUnlockedWindow>()) {
        const Window* window = popup->window();
        if (!window || !window->IsOpened() || window->animationTimer() < kReadTimer) continue;
        for (WindowButton* close : popup->gameObject().GetComponentsInChildren<WindowButton>())
            buttons.push_back(close);
    }
    return buttons;
}
