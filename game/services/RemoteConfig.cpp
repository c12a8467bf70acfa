/*
 * Answers feature queries from a list whose states SetFeatures overwrites in place. Code that asks
 * just once, such as FeatureGate at its start, acts on the defaults unless SetFeatures has run
 * before it.
 */
#include "game/services/RemoteConfig.h"

#include "engine/platform/Log.h"
#include "game/services/LogText.h"
#include "game/services/RemoteConfigHelper.h"

bool RemoteConfig::IsFeatureEnabled(const std::string& featureId) const {
    for (const ConfigurableFeature& f : configurableFeatures)
        if (f.featureId == featureId) {
            engine::Log("RemoteConfig:: Get Feature:: " + featureId + " = " + LogText(f.featureState));
            return f.featureState;
        }
    return false;
}

void RemoteConfig::SetFeatures() {
    engine::Log("RemoteConfig:: Setting features");
    for (ConfigurableFeature& f : configurableFeatures) {
        // The current state is handed over as the fallback, so running this again falls back to
        // the last applied value, not to the design default.
        const bool state = RemoteConfigHelper::GetBool(f.featureId, f.featureState);
        engine::Log("RemoteConfig:: Set Feature: " + f.featureId + " = " + LogText(state));
        f = ConfigurableFeature{f.featureId, state};
    }
}
