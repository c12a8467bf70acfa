/*
 * Links the network check's message event to the Window on the same object and closes that window
 * on a click. Awake makes both subscriptions and OnDestroy undoes them, so a message raised before
 * Awake opens nothing.
 */
#include "game/wrapper/NoInternetWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/ScreenTrace.h"
#include "game/ui/Window.h"
#include "game/wrapper/NetworkCheck.h"

void NoInternetWindow::Awake() {
    _window = gameObject().GetComponent<Window>();
    if (closeButton) closeButton->onClick.Subscribe(this, &NoInternetWindow::OnCloseClicked);
    // Instance creates the check if there is none yet, so the subscription does not depend on
    // which object wakes first.
    _networkCheck = NetworkCheck::Instance(engine());
    _networkCheck->ShowNoInternetMessage.Subscribe(this, &NoInternetWindow::OnShowNoInternetMessage);
}

void NoInternetWindow::OnDestroy() {
    if (closeButton) closeButton->onClick.Unsubscribe(this, &NoInternetWindow::OnCloseClicked);
    // The check lives in the persistent scene and may have gone first (at shutdown).
    if (_networkCheck && NetworkCheck::instanceOrNull() == _networkCheck)
        _networkCheck->ShowNoInternetMessage.Unsubscribe(this, &NoInternetWindow::OnShowNoInternetMessage);
    _networkCheck = nullptr;
}

void NoInternetWindow::OnShowNoInternetMessage() {
    if (_window) _window->Open();
}

void NoInternetWindow::OnCloseClicked() {
    // The button needs no null test: this handler is subscribed only when it is set.
    ScreenTrace::Click(*closeButton);
    if (_window) _window->Close();
}
