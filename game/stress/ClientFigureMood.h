#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// Plays the figure's moods from the triggers of the Animator on its object: calm ("Stress_Happy",
// the start), happy ("Happy": a smile, squinting eyes and a few hops), sad ("Sad": a frown, heavy eyes,
// sunk a little), leaving ("Out": it shrinks away), worried ("Stress_Sad": a frown, a drop of sweat and
// a tremble) and panic (worried while the float "Stress" is at `panicStress` or more: the mouth open
// wide, eyes wide, a strong tremble). The parts are set by the figure's template.
class ClientFigureMood : public engine::Component {
public:
    enum class Mood { Calm, Happy, Sad, Out, Worried, Panic };

    engine::Image* mouth = nullptr;
    engine::Transform* eyes[2] = {nullptr, nullptr};
    engine::Transform* sweat = nullptr;
    float panicStress = 0.9f;

    Mood mood() const { return _mood; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(Mood mood);
    void ReadTriggers();

    engine::Animator* _animator = nullptr;
    engine::RectTransform* _rect = nullptr;
    glm::vec2 _restPosition{0.0f};
    Mood _mood = Mood::Calm;
    bool _shown = false;  // the mood's mouth picture is in place
    float _time = 0.0f;   // since the mood began
};
