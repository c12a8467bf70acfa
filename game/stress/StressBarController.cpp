/*
 * Shows the stress level on an image and redraws only when the level changes. The fill needs just
 * the image, while the colour also needs the config.
 */
#include "game/stress/StressBarController.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/stress/StressConfig.h"
#include "game/stress/StressController.h"

void StressBarController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void StressBarController::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    StressController::LevelChanged.Subscribe(this, &StressBarController::OnLevelChanged);
}

void StressBarController::OnDestroy() {
    StressController::LevelChanged.Unsubscribe(this, &StressBarController::OnLevelChanged);
}

void StressBarController::OnLevelChanged(float level) {
    if (!_image) return;
    _image->SetFillAmount(level);
    // A level of 0.25 gives a quarter of the way from low to high; mix does not clamp, so levels
    // are expected within 0 to 1.
    if (_config) _image->SetColor(glm::mix(_config->lowStressColor, _config->highStressColor, level));
}
