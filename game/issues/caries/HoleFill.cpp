/*
 * Turns contact time into a growing blob: each step adds to a clamped amount that sets the scale
 * and, once, raises Filled.
 */
#include "game/issues/caries/HoleFill.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/issues/caries/HoleConfig.h"

namespace {
const HoleConfig kDefaults;
}

void HoleFill::Inject(const engine::di::Container& container) { container.Fill(_config); }

void HoleFill::Start() { SetBlobScale(0.0f); }

void HoleFill::SetBlobScale(float scale) {
    if (fillTransform) fillTransform->SetLocalScale(glm::vec3(scale));
}

void HoleFill::OnContactStep(float dt) {
    const float speed = (_config ? *_config : kDefaults).fillSpeed;
    // At the default 0.5 per second a spot reports after about 1.8 s of contact, at scale 0.18.
    _currentFillAmount = std::clamp(_currentFillAmount + dt * speed, 0.0f, 1.0f);
    SetBlobScale(_currentFillAmount * _targetScale);
    if (!_removed && _currentFillAmount >= kReportAt) {
        // Set before the event, so its handlers already see the spot as finished.
        _removed = true;
        Filled.Raise();
    }
}

// Leaves _removed alone, so a full spot still counts as finished once hidden.
void HoleFill::Hide() {
    _currentFillAmount = 0.0f;
    if (_colliderCached) _colliderCached->SetEnabled(false);
    _canBePeeled = false;
    SetBlobScale(0.0f);
}
