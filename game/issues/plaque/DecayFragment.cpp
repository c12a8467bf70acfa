/*
 * Wears a plaque fragment down under the tool and throws it off. The layer calls EnablePeeling,
 * the base's OnTriggerStay then feeds OnContactStep, and that ends in PeelOff. Attachment is read
 * from the body's kinematic flag, which the base sets in Awake and Launch clears.
 */
#include "game/issues/plaque/DecayFragment.h"

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/issues/plaque/DecayConfig.h"

namespace {
const DecayConfig kDefaults;
}

void DecayFragment::Inject(const engine::di::Container& container) { container.Fill(_config); }

const DecayConfig& DecayFragment::config() const { return _config ? *_config : kDefaults; }

void DecayFragment::EnablePeeling() {
    const DecayConfig& c = config();
    _currentHealthPoints = random().Range(c.fragmentHealthPointsMin, c.fragmentHealthPointsMax);
    _canBePeeled = true;
}

bool DecayFragment::IsPeeledOff() const { return _rigidbodyCached && !_rigidbodyCached->isKinematic(); }

void DecayFragment::OnContactStep(float dt) {
    // With 0.05 s left and steps of 0.02 s, three steps bring it to -0.01 and the fourth peels.
    if (_currentHealthPoints > 0.0f) {
        _currentHealthPoints -= dt;
        _transformCached->SetLocalEulerAngles(_transformCached->localEulerAngles() +
                                              random().insideUnitSphere() * config().fragmentRotateOnHitAmount);
        return;
    }
    // The time ran out on an earlier step: this one takes it off.
    PeelOff();
}

void DecayFragment::PeelOff() {
    // Launch clears the kinematic flag before the events go out, so a layer sweep re-entered from
    // Peeled stops here.
    if (!_rigidbodyCached || !_rigidbodyCached->isKinematic()) return;
    const DecayConfig& c = config();
    Launch({c.fragmentJumpAwayForwardForce, c.fragmentJumpAwaySidesForce, c.fragmentJumpAwayRotationForce, true});
    Removed.Raise();
    Peeled.Raise();
}

void DecayFragment::Hide() {
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (_colliderCached) _colliderCached->SetEnabled(false);
    if (_rigidbodyCached) _rigidbodyCached->SetIsKinematic(false);
    Peeled.Raise();
}
