/*
 * Animates the figure in code from the mood and the time since it began. Each frame first consumes
 * the Animator's triggers, which may switch the mood and restart the clock, then computes the
 * whole pose afresh and writes it to the parts. Because each pose starts from neutral values,
 * nothing of the previous mood lingers.
 */
#include "game/stress/ClientFigureMood.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kHopTime = 2.4f;     // seconds of hopping when happy
constexpr float kLeaveTime = 0.25f;  // seconds to shrink away

}  // namespace

void ClientFigureMood::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
    _rect = gameObject().GetComponent<engine::RectTransform>();
    // The pose offsets are added to this position, so it has to be read before the first Update
    // moves the figure.
    if (_rect) _restPosition = _rect->anchoredPosition();
}

// Also restarts a mood that is already playing; clearing _shown makes the next Update set the
// mouth picture.
void ClientFigureMood::Enter(Mood mood) {
    _mood = mood;
    _time = 0.0f;
    _shown = false;
}

void ClientFigureMood::ReadTriggers() {
    if (!_animator) return;
    // Several triggers in one frame: the later in this list wins, leaving last.
    if (_animator->ConsumeTrigger("Stress_Happy")) Enter(Mood::Calm);
    // Separate tests rather than an else chain, so that each pending trigger is consumed now and
    // none is left to fire in a later frame.
    if (_animator->ConsumeTrigger("Stress_Sad")) Enter(Mood::Worried);
    if (_animator->ConsumeTrigger("Happy")) Enter(Mood::Happy);
    if (_animator->ConsumeTrigger("Sad")) Enter(Mood::Sad);
    if (_animator->ConsumeTrigger("Out")) Enter(Mood::Out);
    // Read after the triggers, so a figure that has just become worried can go on to panic in the
    // same frame.
    const bool panic = _animator->GetFloat("Stress") >= panicStress;
    if (_mood == Mood::Worried && panic)
        Enter(Mood::Panic);
    else if (_mood == Mood::Panic && !panic)
        Enter(Mood::Worried);
}

void ClientFigureMood::Update() {
    ReadTriggers();
    _time += engine().time().deltaTime();
    const float t = _time;

    glm::vec2 offset{0.0f};
    float eyeHeight = 1.0f, eyeWidth = 1.0f, sweatScale = 0.0f, scale = 1.0f;
    const char* mouthPicture = "figure_smile";
    switch (_mood) {
        case Mood::Calm:
            break;
        case Mood::Happy:
            eyeHeight = 0.45f;
            // The hops die down evenly: at 1.2 of the 2.4 seconds the factor is 0.5, so a hop
            // rises 13 at most instead of 26.
            if (t < kHopTime) offset.y = 26.0f * std::abs(std::sin(t * 7.0f)) * (1.0f - t / kHopTime);
            break;
        case Mood::Sad:
            mouthPicture = "figure_frown";
            eyeHeight = 0.6f;
            // Sinks over the first third of a second, then stays 12 below rest.
            offset.y = -12.0f * std::min(1.0f, t * 3.0f);
            break;
        case Mood::Out:
            // Half size after 0.125 seconds; the floor of zero keeps the scale from turning
            // negative afterwards.
            scale = std::max(0.0f, 1.0f - t / kLeaveTime);
            break;
        case Mood::Worried:
            mouthPicture = "figure_frown";
            sweatScale = std::min(1.0f, t * 4.0f);
            offset.x = 3.0f * std::sin(t * 45.0f);
            break;
        case Mood::Panic:
            mouthPicture = "figure_gasp";
            eyeHeight = eyeWidth = 1.35f;
            sweatScale = 1.0f;
            offset = {7.0f * std::sin(t * 60.0f), 3.0f * std::sin(t * 37.0f)};
            break;
    }
    if (_rect) _rect->SetAnchoredPosition(_restPosition + offset);
    transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    for (engine::Transform* eye : eyes)
        if (eye) eye->SetLocalScale(glm::vec3(eyeWidth, eyeHeight, 1.0f));
    if (sweat) sweat->SetLocalScale(glm::vec3(sweatScale, sweatScale, 1.0f));
    // The picture only changes with the mood, so it is set once per mood and not in every frame.
    if (mouth && !_shown) {
        mouth->SetSprite(mouthPicture);
        _shown = true;
    }
}
