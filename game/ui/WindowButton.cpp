/*
 * Opens or closes a target window when its button is clicked.
 */
#include "game/ui/WindowButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/Window.h"

void WindowButton::Awake() {
    // Without the base call no click would reach OnClicked.
    ScreenButton::Awake();
    if (!target) target = gameObject().GetComponentInParent<Window>(true);
}

void WindowButton::OnClicked() {
    if (!target) return;
    if (action == Action::Open)
        target->Open();
    else
        target->Close();
}
