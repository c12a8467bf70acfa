/*
 * Starts the element hidden in Awake, then each Update moves its alpha and scale part of the
 * remaining way toward the shown or hidden values.
 */
#include "engine/ui/AnimatorVisibility.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void AnimatorVisibility::Awake() {
    _animator = gameObject().GetComponent<Animator>();
    _group = gameObject().GetComponent<CanvasGroup>();
    if (_group) _group->SetAlpha(0.0f);
    transform().SetLocalScale(glm::vec3(hiddenScale));
}

void AnimatorVisibility::Update() {
    if (!_animator || !_group) return;
    const bool shown = _animator->GetBool(parameter);
    // At speed 8 a 0.02 s frame gives t = 0.16, so alpha goes 0, 0.16, 0.2944. Without the clamp a
    // long frame would overshoot.
    const float t = std::clamp(engine().time().deltaTime() * speed, 0.0f, 1.0f);
    _group->SetAlpha(glm::mix(_group->alpha(), shown ? 1.0f : 0.0f, t));
    transform().SetLocalScale(glm::mix(transform().localScale(), glm::vec3(shown ? 1.0f : hiddenScale), t));
}

}  // namespace engine
