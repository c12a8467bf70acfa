/*
 * Reacts to two sources: the parent window's Opened event shows the object again, and a click
 * hides it and raises the skip events.
 */
#include "game/debug/SkipLevelButtonDebug.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

void SkipLevelButtonDebug::Awake() {
    _buttonCached = gameObject().GetComponent<engine::Button>();
    _parentWindow = gameObject().GetComponentInParent<Window>(true);
    if (_buttonCached) _buttonCached->onClick.Subscribe(this, &SkipLevelButtonDebug::OnClick);
    // Held until OnDestroy, not only while active, because this event has to bring back an object
    // that OnClick has hidden.
    if (_parentWindow) _parentWindow->Opened.Subscribe(this, &SkipLevelButtonDebug::OnWindowOpened);
}

void SkipLevelButtonDebug::OnDestroy() {
    if (_buttonCached) _buttonCached->onClick.Unsubscribe(this, &SkipLevelButtonDebug::OnClick);
    if (_parentWindow) _parentWindow->Opened.Unsubscribe(this, &SkipLevelButtonDebug::OnWindowOpened);
}

bool SkipLevelButtonDebug::shown() const { return gameObject().activeSelf(); }

void SkipLevelButtonDebug::OnWindowOpened() {
    gameObject().SetActive(true);
    SkipLevelPurchaseLocation.Raise(true);
}

void SkipLevelButtonDebug::Press() {
    // Going through the button reaches its other listeners too, and OnClick still runs just once
    // through its subscription.
    if (_buttonCached)
        _buttonCached->onClick.Raise();
    else
        OnClick();
}

void SkipLevelButtonDebug::OnClick() {
    gameObject().SetActive(false);
    SkipLevelPurchaseStarted.Raise();
    SkipLevelRequested.Raise();
    SkipLevelPurchaseCompleted.Raise();
}
