/*
 * Blinks or fades an image according to the stress level. Level changes only set a flag; Update
 * picks a target colour from it each frame and eases the image towards that target.
 */
#include "game/stress/StressAlertBlinkController.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/stress/StressConfig.h"
#include "game/stress/StressController.h"

void StressAlertBlinkController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void StressAlertBlinkController::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    StressController::LevelChanged.Subscribe(this, &StressAlertBlinkController::OnLevelChanged);
}

void StressAlertBlinkController::OnDestroy() {
    StressController::LevelChanged.Unsubscribe(this, &StressAlertBlinkController::OnLevelChanged);
}

void StressAlertBlinkController::OnLevelChanged(float level) {
    // Without a config the alert stays off.
    _blinking = _config && level >= _config->stressAlertValue;
}

void StressAlertBlinkController::Update() {
    if (!_image) return;
    const float dt = engine().time().deltaTime();
    engine::Color target = engine::colors::clear;
    float rate = kFadeEaseRate;
    if (_blinking) {
        // The absolute value doubles the pace: a peak comes about every 0.63 seconds, which is pi
        // / 5.
        const auto alpha = static_cast<float>(std::abs(std::sin(kBlinkFrequency * engine().time().time())));
        target = engine::Color(1.0f, 1.0f, 1.0f, alpha);
        rate = kBlinkEaseRate;
    }
    // The cap prevents overshooting on long frames: at rate 8, a 0.1 second frame covers 80% of
    // the gap, and 0.125 or more lands on the target.
    _image->SetColor(glm::mix(_image->color(), target, std::min(1.0f, dt * rate)));
}
