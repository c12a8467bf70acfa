#pragma once

#include "game/services/RemoteConfig.h"

// The variant an installer binds: `whenOn` while the feature is enabled at composition time, which then
// holds for the whole run.
template <class T>
const T& ChooseByFeature(const RemoteConfig* features, const char* featureId, const T& whenOff, const T& whenOn) {
    return features && features->IsFeatureEnabled(featureId) ? whenOn : whenOff;
}
