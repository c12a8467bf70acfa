/*
 * Passes a key press on as a click of the button on the same object, once the button and the
 * window around it are found ready for one.
 */
#include "game/tools/PhysicalButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/tools/PhysicalButtonController.h"
#include "game/ui/Window.h"

void PhysicalButton::Awake() {
    _button = gameObject().GetComponent<engine::Button>();
    // Looked up once, so a button moved under another window later would still follow the first.
    _parentWindow = gameObject().GetComponentInParent<Window>(true);
    PhysicalButtonController::ButtonPressed.Subscribe(this, &PhysicalButton::OnButtonPressed);
}

void PhysicalButton::OnDestroy() {
    PhysicalButtonController::ButtonPressed.Unsubscribe(this, &PhysicalButton::OnButtonPressed);
}

void PhysicalButton::OnButtonPressed(engine::Key key) {
    if (key != triggerKey || !_button || !_button->isActiveAndEnabled() || !_button->IsInteractable()) return;
    // A button outside any window is always on screen.
    if (_parentWindow && !_parentWindow->IsOpened()) return;
    _button->onClick.Raise();
}
