#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

// The rays behind an upgrade's picture: they turn about the backward axis at 45 degrees a second and
// breathe by a tenth of their size.
class StudioUpgradedGodRay : public engine::Component {
public:
    static constexpr float _rotationSpeed = 45.0f;
    static constexpr float _scaleAmplitude = 0.1f;
    static constexpr float _scaleFrequency = 8.0f;

protected:
    void Update() override;

private:
    float _angle = 0.0f;
};

// A burst of sparkles a moment after an upgrade's picture shows.
class StudioUpgradedParticleSystemController : public engine::Component {
public:
    float delayTime = 0.5f;

    void OnUpgradeDisplayed();
    bool armed() const { return _timer > 0.0f; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::ParticleSystem* _particles = nullptr;
    float _timer = 0.0f;
    bool _running = false;
};
