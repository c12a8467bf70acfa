#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {
class CanvasGroup;
}

// A screen or popup that fades as a whole: it drives the CanvasGroup on its own object (opacity, whether
// the controls take input, whether the screen catches the pointer). Screen controllers sit next to it
// and call it; they do not derive from it.
//
// The fade position is a timer that grows by 3 per second while open and falls by 3 per second while
// closed; the opacity is the timer clamped to 0..1, so a fade takes a third of a second. The delayed
// forms set the timer outside that range, so the screen waits (transparent, or fully visible) first.
class Window : public engine::Component {
public:
    static constexpr float _animationSpeed = 3.0f;

    // Raised by Open, OpenInstantly, and when a delayed Open reaches full opacity.
    engine::Event<> Opened;
    // Raised by every form of Close.
    engine::Event<> Closed;

    // Input on at once, fades in from transparent, raises Opened at once.
    void Open();
    // Stays transparent for `delay` seconds (input as it was), fades in, then turns input on and raises
    // Opened.
    void Open(float delay);
    // Input off at once, fades out from fully visible, raises Closed at once.
    void Close();
    // As Close, but the screen stays fully visible for `delay` seconds before it fades.
    void Close(float delay);
    void OpenInstantly();
    void CloseInstantly();

    bool IsOpened() const { return _isOpened; }
    float animationTimer() const { return _animationTimer; }
    engine::CanvasGroup& canvasGroup() const { return *_canvasGroup; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetInput(bool on);

    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isOpened = false;
    float _animationTimer = 0.0f;
};
