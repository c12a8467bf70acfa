/*
 * Opens the window on its own object when Escape arrives, unless a listed popup is open.
 */
#include "game/ui/QuitGameWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/tools/PhysicalButtonController.h"
#include "game/ui/Window.h"

void QuitGameWindow::Awake() {
    _window = gameObject().GetComponent<Window>();
    PhysicalButtonController::ButtonPressed.Subscribe(this, &QuitGameWindow::OnButtonPressed);
}

void QuitGameWindow::OnDestroy() {
    PhysicalButtonController::ButtonPressed.Unsubscribe(this, &QuitGameWindow::OnButtonPressed);
}

void QuitGameWindow::OnButtonPressed(engine::Key key) {
    if (key != engine::Key::Escape || !_window) return;
    // Null entries are skipped and an empty list blocks nothing. A popup still waiting out a
    // delayed Open counts as open.
    const bool blocked =
        std::any_of(blockingPopUps.begin(), blockingPopUps.end(), [](const Window* w) { return w && w->IsOpened(); });
    if (!blocked) _window->Open();
}
