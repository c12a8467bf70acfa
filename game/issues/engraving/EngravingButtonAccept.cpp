/*
 * Pulses the button's scale on top of the base slide: the absolute sine only enlarges, from 1 to
 * 1.075, about once a second.
 */
#include "game/issues/engraving/EngravingButtonAccept.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void EngravingButtonAccept::Update() {
    EngravingButton::Update();
    const float pulse = 1.0f + std::abs(std::sin(static_cast<float>(engine().time().time()) * _breatkingFrequency)) *
                                   _breatkingAmplitude;
    transform().SetLocalScale(glm::vec3(pulse));
}
