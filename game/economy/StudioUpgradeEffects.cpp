/*
 * Two effects driven frame by frame for the upgraded window. The rays turn and pulse on every
 * Update; the sparkles count down a delay that UpgradeDisplayed starts, then play once.
 */
#include "game/economy/StudioUpgradeEffects.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/StudioUpgradedWindow.h"

void StudioUpgradedGodRay::Update() {
    const engine::Time& time = engine().time();
    // The remainder keeps the angle between -360 and 0, so the float loses no precision over a
    // long run; a 0.1 s frame turns it by -4.5 degrees.
    _angle = std::fmod(_angle - _rotationSpeed * static_cast<float>(time.deltaTime()), 360.0f);
    transform().SetLocalEulerAngles({0.0f, 0.0f, _angle});
    // The sine of real time swings the scale between 0.9 and 1.1, one breath in about 0.79 s.
    const float scale =
        1.0f + _scaleAmplitude * static_cast<float>(std::sin(_scaleFrequency * time.realtimeSinceStartup()));
    transform().SetLocalScale(glm::vec3(scale));
}

void StudioUpgradedParticleSystemController::Awake() {
    _particles = gameObject().GetComponent<engine::ParticleSystem>();
    StudioUpgradedWindow::UpgradeDisplayed.Subscribe(this, &StudioUpgradedParticleSystemController::OnUpgradeDisplayed);
}

void StudioUpgradedParticleSystemController::OnDestroy() {
    StudioUpgradedWindow::UpgradeDisplayed.Unsubscribe(this,
                                                       &StudioUpgradedParticleSystemController::OnUpgradeDisplayed);
}

void StudioUpgradedParticleSystemController::OnUpgradeDisplayed() {
    // A doubled reward raises the event twice in a row; the second only restarts the delay, so one
    // burst plays.
    _timer = delayTime;
    _running = true;
}

void StudioUpgradedParticleSystemController::Update() {
    if (!_running) return;
    _timer -= static_cast<float>(engine().time().deltaTime());
    if (_timer > 0.0f) return;
    _running = false;
    if (_particles) _particles->Play();
}
