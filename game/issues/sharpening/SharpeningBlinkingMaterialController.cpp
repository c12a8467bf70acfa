/*
 * Fills the sharpening settings after the base class has done its own injection, and returns them
 * as chipping settings, null until filled.
 */
#include "game/issues/sharpening/SharpeningBlinkingMaterialController.h"

#include "engine/di/Container.h"
#include "game/issues/sharpening/SharpeningConfig.h"

void SharpeningBlinkingMaterialController::Inject(const engine::di::Container& container) {
    BlinkingMaterialController::Inject(container);
    container.Fill(_config);
}

const FragmentChippingConfig* SharpeningBlinkingMaterialController::chippingConfig() const { return _config; }
