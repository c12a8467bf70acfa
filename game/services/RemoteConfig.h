#pragma once

#include <string>
#include <vector>

// A behaviour that can be switched remotely, with its current state.
struct ConfigurableFeature {
    std::string featureId;
    bool featureState = false;

    template <class V>
    void Visit(V& v) {
        v("featureId", featureId);
        v("featureState", featureState);
    }
};

// The feature list every controller and installer asks. Starts with the design defaults; remote values
// are written into this one shared instance at start-up (never stored on the device).
struct RemoteConfig {
    std::string assetName;
    std::vector<ConfigurableFeature> configurableFeatures;

    // State of the first entry with this id (exact, case-sensitive); false when there is none.
    bool IsFeatureEnabled(const std::string& featureId) const;
    // Replaces every state by the remote value, keeping the current one where none is usable.
    void SetFeatures();

    template <class V>
    void Visit(V& v) {
        v("configurableFeatures", configurableFeatures);
    }
};
