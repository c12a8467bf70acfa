/*
 * Moves a gem's model from a point on its local z axis to its local origin. Awake looks up the
 * model's transform and the collider, Start places and scales them and raises Attached, and Update
 * closes the gap frame by frame.
 */
#include "game/issues/engraving/GemView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/issues/engraving/EngravingConfig.h"

namespace {
const EngravingConfig kDefaults;
}

void GemView::Inject(const engine::di::Container& container) { container.Fill(_config); }

void GemView::Awake() {
    _gemTransform = attachedView ? &attachedView->transform() : nullptr;
    _collider = gameObject().GetComponent<engine::SphereCollider>();
}

void GemView::Start() {
    const EngravingConfig& config = _config ? *_config : kDefaults;
    if (_gemTransform) {
        _gemTransform->SetLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f) * config.gemAppearDistance);
        _gemTransform->SetLocalScale(glm::vec3(1.0f) * config.gemScale);
    }
    // Multiplies the radius already set, so this must run only once per gem.
    if (_collider) _collider->SetRadius(_collider->radius() * config.gemScale);
    Attached.Raise();
}

void GemView::Update() {
    if (!_gemTransform) return;
    const EngravingConfig& config = _config ? *_config : kDefaults;
    // The cap at 1 stops a long frame from carrying the gem past its place.
    const float t = std::min(1.0f, engine().time().deltaTime() * config.gemFlyInSpeed);
    _gemTransform->SetLocalPosition(_gemTransform->localPosition() * (1.0f - t));
}
