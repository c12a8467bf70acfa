/*
 * Maps the stage's entrance value to a height above the rest position recorded in Awake. Each
 * event sets the position from that fixed base, so repeated values do not add up.
 */
#include "game/core/TeethStartupAnimationController.h"

#include "engine/core/Transform.h"
#include "game/core/StagesController.h"

#include <algorithm>
#include <glm/common.hpp>

void TeethStartupAnimationController::Awake() {
    _startingPosition = transform().localPosition();
    StagesController::StageStartupAnimation.Subscribe(this, &TeethStartupAnimationController::OnStageStartupAnimation);
}

void TeethStartupAnimationController::OnDestroy() {
    StagesController::StageStartupAnimation.Unsubscribe(this,
                                                        &TeethStartupAnimationController::OnStageStartupAnimation);
}

void TeethStartupAnimationController::OnStageStartupAnimation(float value) {
    // The target is taken here, so moveAmount may be set after the component is added.
    const glm::vec3 target = _startingPosition + glm::vec3(0.0f, moveAmount, 0.0f);
    // With moveAmount 2, a value of 0.25 puts the teeth 0.5 above rest; values outside 0 to 1 are
    // clamped.
    transform().SetLocalPosition(glm::mix(_startingPosition, target, std::clamp(value, 0.0f, 1.0f)));
}
