/*
 * Turns the enclosing window's Opened and Closed events into tool lock requests, true on opening
 * and false on closing.
 */
#include "game/ui/OptionsWindow.h"

#include "engine/core/GameObject.h"
#include "game/ui/Window.h"

void OptionsWindow::Awake() {
    _parentWindow = gameObject().GetComponentInParent<Window>(true);
    // Without a window nothing is subscribed; OnDestroy makes the same check, so the two stay
    // paired.
    if (!_parentWindow) return;
    _parentWindow->Opened.Subscribe(this, &OptionsWindow::OnOpened);
    _parentWindow->Closed.Subscribe(this, &OptionsWindow::OnClosed);
}

void OptionsWindow::OnDestroy() {
    if (!_parentWindow) return;
    _parentWindow->Opened.Unsubscribe(this, &OptionsWindow::OnOpened);
    _parentWindow->Closed.Unsubscribe(this, &OptionsWindow::OnClosed);
}

void OptionsWindow::OnOpened() { RequestToolMovementLock.Raise(true); }
void OptionsWindow::OnClosed() { RequestToolMovementLock.Raise(false); }
