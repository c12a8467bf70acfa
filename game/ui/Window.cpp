#include "game/ui/Window.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/StoredKeys.h"

void Window::Awake() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    // A screen built without a group still needs one to fade; a new one starts hidden, like the window.
    if (!_canvasGroup) {
        _canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
        _canvasGroup->SetAlpha(0.0f);
        SetInput(false);
    }
}

void Window::SetInput(bool on) {
    _canvasGroup->SetInteractable(on);
    _canvasGroup->SetBlocksRaycasts(on);
}

void Window::Open() {
    SetInput(true);
    _isOpened = true;
    _animationTimer = 0.0f;
    Opened.Raise();
}

void Window::Open(float delay) {
    _isOpened = true;
    _animationTimer = -delay * _animationSpeed;
}

void Window::Close() {
    SetInput(false);
    _isOpened = false;
    _animationTimer = 1.0f;
    Closed.Raise();
}

void Window::Close(float delay) {
    Close();
    _animationTimer = delay * _animationSpeed + 1.0f;
}

void Window::OpenInstantly() {
    SetInput(true);
    _canvasGroup->SetAlpha(1.0f);
    _isOpened = true;
    _animationTimer = 1.0f;
    Opened.Raise();
}

void Window::CloseInstantly() {
    SetInput(false);
    _canvasGroup->SetAlpha(0.0f);
    _isOpened = false;
    _animationTimer = 0.0f;
    Closed.Raise();
}

void Window::Update() {
    const float step = engine().time().deltaTime() * _animationSpeed;
    _animationTimer += _isOpened ? step : -step;
    const float alpha = std::clamp(_animationTimer, 0.0f, 1.0f);
    _canvasGroup->SetAlpha(alpha);
    // Only a delayed Open gets here with input still off: Open() has turned it on already.
    if (_isOpened && !_canvasGroup->interactable() && alpha == 1.0f) {
        SetInput(true);
        Opened.Raise();
    }
    // The debug switch hides every screen but leaves open ones working, for clean captures of the mouth.
    const auto* prefs = engine().service<engine::PrefsStore>();
    if (prefs && StoredKeys::Read(*prefs, StoredKeys::HudHidden) == 1) _canvasGroup->SetAlpha(0.0f);
}
