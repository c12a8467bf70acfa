/*
 * Passes each click of a Button to the derived class's OnClicked, after tracing it. A subclass
 * that overrides Awake or OnDestroy must call the base version, or the subscription is lost or
 * left behind.
 */
#include "game/ui/ScreenButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/ScreenTrace.h"

void ScreenButton::Awake() {
    if (!_button) _button = gameObject().GetComponent<engine::Button>();
    if (_button) _button->onClick.Subscribe(this, &ScreenButton::HandleClick);
}

void ScreenButton::OnDestroy() {
    if (_button) _button->onClick.Unsubscribe(this, &ScreenButton::HandleClick);
}

void ScreenButton::HandleClick() {
    ScreenTrace::Click(*_button);
    OnClicked();
}
