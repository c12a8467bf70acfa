/*
 * Passes each new stress level to the shake base class between Awake and OnDestroy, and supplies
 * the jaw's limits, which are taken from the position values of the faces config.
 */
#include "game/stress/JawStressMover.h"

#include "game/core/FacesConfig.h"
#include "game/stress/StressController.h"

void JawStressMover::Awake() { StressController::LevelChanged.Subscribe(this, &JawStressMover::OnLevelChanged); }

void JawStressMover::OnDestroy() { StressController::LevelChanged.Unsubscribe(this, &JawStressMover::OnLevelChanged); }

void JawStressMover::ReadLimits(const FacesConfig& config) {
    _maxChangeHorizontal = config.maxJawPositionChangeHorizontal;
    _maxChangeVertical = config.maxJawPositionChangeVertical;
}
