#pragma once

#include "engine/core/Component.h"

#include <string>

struct RemoteConfig;

// Removes its scene object before its first frame, depending on one feature: the three gates below
// differ only in which state removes it.
class FeatureGate : public engine::Component {
public:
    std::string requiredFeature;
    const RemoteConfig* config = nullptr;

protected:
    explicit FeatureGate(bool destroyWhenEnabled) : _destroyWhenEnabled(destroyWhenEnabled) {}
    void Inject(const engine::di::Container& container) override;
    void Start() override;

private:
    bool _destroyWhenEnabled;
};

// Removes its object when the feature is on.
class DestroyGameobjectOnFeature : public FeatureGate {
public:
    DestroyGameobjectOnFeature() : FeatureGate(true) {}
};

// Despite its name, removes its object when the feature is on, exactly like DestroyGameobjectOnFeature;
// scenes are laid out with that behaviour.
class KeepGameobjectOnEnabledFeature : public FeatureGate {
public:
    KeepGameobjectOnEnabledFeature() : FeatureGate(true) {}
};

// Removes its object when the feature is off or unknown.
class DestroyGameobjectOnMissingFeature : public FeatureGate {
public:
    DestroyGameobjectOnMissingFeature() : FeatureGate(false) {}
};
