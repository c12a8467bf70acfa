/*
 * Ties the popup to two other parties: the unlock event opens the Window on this object, and that
 * window's own Opened and Closed events hide and restore the main menu. As the menu follows the
 * window rather than the unlock, it also reacts when other code opens or closes the popup.
 */
#include "game/economy/ClientUnlockedWindow.h"

#include "engine/core/GameObject.h"
#include "game/economy/ClientsController.h"
#include "game/ui/Window.h"

void ClientUnlockedWindow::Awake() {
    _window = gameObject().GetComponent<Window>();
    // These two events belong to one Window instance, so they can be hooked only when it exists.
    if (_window) {
        _window->Opened.Subscribe(this, &ClientUnlockedWindow::OnWindowOpened);
        _window->Closed.Subscribe(this, &ClientUnlockedWindow::OnWindowClosed);
    }
    ClientsController::ClientUnlocked.Subscribe(this, &ClientUnlockedWindow::OnClientUnlocked);
}

void ClientUnlockedWindow::OnDestroy() {
    if (_window) {
        _window->Opened.Unsubscribe(this, &ClientUnlockedWindow::OnWindowOpened);
        _window->Closed.Unsubscribe(this, &ClientUnlockedWindow::OnWindowClosed);
    }
    ClientsController::ClientUnlocked.Unsubscribe(this, &ClientUnlockedWindow::OnClientUnlocked);
}

void ClientUnlockedWindow::OnClientUnlocked(const ClientConfig&, bool popUpRequest) {
    if (popUpRequest && _window) _window->Open();
}

void ClientUnlockedWindow::OnWindowOpened() {
    if (mainMenuWindow) mainMenuWindow->Close();
}

void ClientUnlockedWindow::OnWindowClosed() {
    if (mainMenuWindow) mainMenuWindow->Open();
}
