/*
 * Turns the animator's "state" number into looks by polling it every frame: one component drives a
 * bar's fill, the other a scale and an alpha. Both go through Follow, which reports a change once
 * so that the fill or the clock restarts only then.
 */
#include "game/economy/RewardAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {
// Reads the state; a change restarts the clock of the one that plays.
bool Follow(const engine::Animator* animator, int& state) {
    // No animator reads as state 0. The components start at -1, so their first frame counts as a
    // change even in state 0.
    const int now = animator ? animator->GetInteger("state") : 0;
    if (now == state) return false;
    state = now;
    return true;
}
}  // namespace

void SegmentFillAnimation::Awake() {
    _animator = gameObject().GetComponentInParent<engine::Animator>(true);
    if (fill) fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
}

void SegmentFillAnimation::Update() {
    const bool changed = Follow(_animator, _state);
    if (!fill) return;
    if (changed) fill->SetFillAmount(_state == 1 ? 0.0f : 1.0f);
    // With 0.6 seconds to fill, a frame of 0.03 s adds 0.05.
    if (_state == 1 && fillSeconds > 0.0f)
        fill->SetFillAmount(fill->fillAmount() + engine().time().deltaTime() / fillSeconds);
}

void RewardPulseAnimation::Awake() {
    _animator = gameObject().GetComponentInParent<engine::Animator>(true);
    _group = gameObject().GetComponent<engine::CanvasGroup>();
}

void RewardPulseAnimation::Update() {
    if (Follow(_animator, _state)) _time = 0.0f;
    _time += engine().time().deltaTime();
    float scale = 1.0f, alpha = 1.0f;
    if (_state == 1) {
        // A pulse of 0.06 swings the size between 0.94 and 1.06.
        scale = 1.0f + pulse * std::sin(_time * beatsPerSecond * 6.2831853f);
    } else if (_state == 2) {
        // Halfway, at 0.4 of 0.8 seconds, the scale is 1.3 and the alpha 0.5; the cap then holds
        // the end look.
        const float t = openSeconds > 0.0f ? std::min(_time / openSeconds, 1.0f) : 1.0f;
        scale = 1.0f + (openScale - 1.0f) * t;
        alpha = 1.0f - t;
    }
    transform().SetLocalScale({scale, scale, 1.0f});
    if (_group) _group->SetAlpha(alpha);
}
