/*
 * Swells a glint along half a sine wave at the start of each period and keeps it at zero size
 * afterwards, while it turns once per period.
 */
#include "game/issues/engraving/GemGlint.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

float GemGlint::SizeAt(float phase) {
    if (phase < 0.0f || phase >= kFlare) return 0.0f;
    return std::sin(phase / kFlare * glm::pi<float>());
}

void GemGlint::Awake() {
    if (engine::Random* random = engine().service<engine::Random>()) _phase = random->Range(0.0f, 1.0f);
    transform().SetLocalScale(glm::vec3(0.0f));
}

void GemGlint::Update() {
    _phase += engine().time().deltaTime() / kPeriod;
    // Dropping the whole periods keeps the phase inside one period even after a long frame.
    _phase -= std::floor(_phase);
    const float size = SizeAt(_phase);
    transform().SetLocalScale(glm::vec3(size));
    transform().SetLocalEulerAngles({0.0f, 0.0f, _phase * 360.0f});
}
