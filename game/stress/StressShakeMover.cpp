/*
 * Turns the stress level into a small rotation, computed afresh each frame from time-driven noise.
 */
#include "game/stress/StressShakeMover.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/PerlinNoise.h"
#include "game/core/FacesConfig.h"

void StressShakeMover::Inject(const engine::di::Container& container) {
    if (container.Fill(_config)) ReadLimits(*_config);
}

void StressShakeMover::Update() {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    _currentStressLevel = std::clamp(_currentStressLevel, 0.0f, std::max(0.0f, _maxStressLevel));
    const float level = _currentStressLevel;
    const auto time = static_cast<float>(engine().time().time());
    const float n1 = engine::PerlinNoise(0.0f, time);
    const float n2 = engine::PerlinNoise(0.5f, time);
    // Noise of 0..1 becomes -1..1: noise 0.75, level 0.5 and a limit of 10 give 2.5 degrees.
    transform().SetLocalEulerAngles(glm::vec3(level * (2.0f * n1 - 1.0f) * _maxChangeHorizontal,
                                              level * (2.0f * n2 - 1.0f) * _maxChangeVertical, 0.0f));
}
