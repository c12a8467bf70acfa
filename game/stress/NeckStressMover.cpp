/*
 * Supplies the neck's limits from the rotation values of the faces config.
 */
#include "game/stress/NeckStressMover.h"

#include "game/core/FacesConfig.h"

void NeckStressMover::ReadLimits(const FacesConfig& config) {
    _maxChangeHorizontal = config.maxNeckRotationChangeHorizontal;
    _maxChangeVertical = config.maxNeckRotationChangeVertical;
}
