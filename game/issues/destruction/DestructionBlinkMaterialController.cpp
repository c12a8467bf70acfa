/*
 * Hands the shared blinking code the destruction settings, which are filled from the container
 * after the base class's own Inject has run.
 */
#include "game/issues/destruction/DestructionBlinkMaterialController.h"

#include "engine/di/Container.h"
#include "game/issues/destruction/DestructionConfig.h"

void DestructionBlinkMaterialController::Inject(const engine::di::Container& container) {
    BlinkingMaterialController::Inject(container);
    container.Fill(_config);
}

const FragmentChippingConfig* DestructionBlinkMaterialController::chippingConfig() const { return _config; }
