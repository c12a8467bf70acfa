/*
 * Runs down a chip's contact time and launches it at zero; Prepare clears the _peeled flag and
 * PeelOff sets it.
 */
#include "game/issues/sharpening/ChippingFragment.h"

#include "game/issues/sharpening/FragmentChippingConfig.h"

void ChippingFragment::EnablePeeling() { Prepare(chippingConfig().toBeRemovedFragmentHealth); }

void ChippingFragment::Prepare(float health) {
    _peeled = false;
    _canBePeeled = true;
    _currentHealthPoints = health;
}

// Unlike plaque, a piece whose time runs out comes off in that very step.
void ChippingFragment::OnContactStep(float dt) {
    _currentHealthPoints -= dt;
    if (_currentHealthPoints <= 0.0f) PeelOff();
}

void ChippingFragment::PeelOff() {
    if (_peeled) return;
    // Set before the events are raised: a Peeled handler that sweeps the layer calls PeelOff on
    // this piece again.
    _peeled = true;
    const FragmentChippingConfig& c = chippingConfig();
    Launch({c.fragmentJumpAwayForwardForce, c.fragmentJumpAwaySidesForce, c.fragmentJumpAwayRotationForce, spins()});
    RaiseRemoved();
    Peeled.Raise();
}
