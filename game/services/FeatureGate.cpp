/*
 * Compares the state of one feature with a flag fixed at construction and destroys the owning
 * object when the two match.
 */
#include "game/services/FeatureGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/services/RemoteConfig.h"

void FeatureGate::Inject(const engine::di::Container& container) {
    if (!config) config = container.Resolve<RemoteConfig>();
}

void FeatureGate::Start() {
    const bool enabled = config && config->IsFeatureEnabled(requiredFeature);
    // A null config or unknown id counts as off, so it removes the object just when the flag is
    // false.
    if (enabled == _destroyWhenEnabled) scene().Destroy(gameObject());
}
