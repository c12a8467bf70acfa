#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class Animator;
class CanvasGroup;

// The show and hide animation of a screen element, played from its Animator: while the bool parameter
// `parameter` is true the element fades in and pops up to its size, otherwise it fades out and shrinks
// a little. Needs an Animator and a CanvasGroup on its object; a parameter never set counts as false.
class AnimatorVisibility : public Component {
public:
    std::string parameter = "Showing";
    float speed = 8.0f;         // per second, of the fade and the scale
    float hiddenScale = 0.7f;   // the size it shrinks to while hidden

protected:
    void Awake() override;
    void Update() override;

private:
    Animator* _animator = nullptr;
    CanvasGroup* _group = nullptr;
};

}  // namespace engine
