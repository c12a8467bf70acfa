#include "game/debug/PopupButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/economy/ClientUnlockedWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

std::vector<ScreenButton*> PopupCloseButtons(const engine::Engine& engine) {
    std::vector<ScreenButton*> buttons;
    for (ClientUnlockedWindow* popup : engine.FindObjectsOfType<ClientUnlockedWindow>()) {
        if (!popup->window() || !popup->window()->IsOpened()) continue;
        for (WindowButton* close : popup->gameObject().GetComponentsInChildren<WindowButton>())
            buttons.push_back(close);
    }
    return buttons;
}
