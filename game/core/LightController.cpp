/*
 * Copies the injected light settings into the scene at Start. Without settings nothing changes;
 * without a light on the object the ambient colour is still set.
 */
#include "game/core/LightController.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/LightConfig.h"

void LightController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void LightController::Start() {
    _lightCached = gameObject().GetComponent<engine::Light>();
    if (!_config) return;
    if (_lightCached) _lightCached->intensity = _config->intensity;
    engine::RenderSettings::Of(scene()).ambientLight = _config->ambient;
}
