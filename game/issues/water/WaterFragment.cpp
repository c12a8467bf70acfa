/*
 * Drives a droplet from its collider's state: while the collider is on, noise moves and swells it
 * around the pose taken in Start; once contact switches it off, every update eases it down and
 * towards zero size.
 */
#include "game/issues/water/WaterFragment.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PerlinNoise.h"
#include "engine/platform/Random.h"
#include "game/issues/water/WaterConfig.h"

namespace {
const WaterConfig kDefaults;
}

void WaterFragment::Inject(const engine::di::Container& container) { container.Fill(_config); }

const WaterConfig& WaterFragment::config() const { return _config ? *_config : kDefaults; }

// A droplet without a collider also counts as sucked, so it sinks from its first update.
bool WaterFragment::IsSucked() const { return !_colliderCached || !_colliderCached->enabled(); }

void WaterFragment::Start() {
    const WaterConfig& c = config();
    _startingPosition = _transformCached->localPosition();
    // Twice the world x picks this droplet's own line through the noise, so droplets at different
    // x don't bob in step.
    _shakeDisplacement = 2.0f * _transformCached->position().x;
    _startingScale = glm::vec3(random().Range(c.minSize, c.maxSize));
    _bigScale = _startingScale * c.scaleAmount;
    _transformCached->SetLocalScale(_startingScale);
}

void WaterFragment::OnContactStep(float) {
    // The collider goes off before the event, so a handler that asks IsSucked already gets true.
    if (_colliderCached) _colliderCached->SetEnabled(false);
    _canBePeeled = false;
    Sucked.Raise();
}

void WaterFragment::Update() {
    const WaterConfig& c = config();
    const float dt = engine().time().deltaTime();
    engine::Transform& t = *_transformCached;
    if (IsSucked()) {
        const glm::vec3 sunk = _startingPosition - glm::vec3(0.0f, c.suckMoveAmount, 0.0f);
        // Covers a share of what is left: 0.1 s at speed 3 moves 30% of the way. The cap at 1
        // stops a long frame from overshooting.
        t.SetLocalPosition(glm::mix(t.localPosition(), sunk, std::min(dt * c.suckMoveSpeed, 1.0f)));
        t.SetLocalScale(glm::mix(t.localScale(), glm::vec3(0.0f), std::min(dt * c.suckScaleSpeed, 1.0f)));
        return;
    }
    const float n =
        engine::PerlinNoise(_shakeDisplacement, static_cast<float>(engine().time().time()) * c.moveFrequency);
    t.SetLocalPosition(_startingPosition + glm::vec3(0.0f, n * c.moveAmplitude, 0.0f));
    t.SetLocalScale(glm::mix(_startingScale, _bigScale, n));
}
