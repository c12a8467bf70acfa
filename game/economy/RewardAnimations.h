#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
}  // namespace engine

// The looks the reward screens' "state" parameter selects, on the object whose Animator holds it (or
// the nearest parent's).

// A segment of the progression row: state 1 fills its bar from the left over `fillSeconds`, state 2
// shows it full at once.
class SegmentFillAnimation : public engine::Component {
public:
    engine::Image* fill = nullptr;  // set in the scene
    float fillSeconds = 0.6f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Animator* _animator = nullptr;
    int _state = -1;
};

// A present or a prize: state 1 beats gently (`pulse` of its size), state 2 grows to `openScale` and
// fades away, state 0 rests at its size.
class RewardPulseAnimation : public engine::Component {
public:
    float pulse = 0.06f;
    float beatsPerSecond = 1.5f;
    float openScale = 1.6f;
    float openSeconds = 0.8f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Animator* _animator = nullptr;
    engine::CanvasGroup* _group = nullptr;
    int _state = -1;
    float _time = 0.0f;
};
