#include "game/issues/plaque/LayerFragment.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"

engine::Random& FragmentRandom(const engine::Engine& engine) {
    static engine::Random fallback;
    engine::Random* shared = engine.service<engine::Random>();
    return shared ? *shared : fallback;
}

int LayerFragment::ContactLayer() {
    engine::PhysicsLayers& layers = engine::PhysicsLayers::Global();
    const int layer = layers.Add(kContactLayerName);
    if (layer < 0) return engine::PhysicsLayers::kDefault;  // all 32 taken: pieces then meet everything
    // Every slot, named or not, so that a layer named later does not meet the pieces either. Set only
    // when it differs: each change makes every physics world re-filter its objects.
    constexpr std::uint32_t kOnlyDefault = 1u << engine::PhysicsLayers::kDefault;
    if (layers.CollisionMask(layer) != kOnlyDefault)
        for (int other = 0; other < engine::PhysicsLayers::kMaxLayers; ++other)
            layers.SetCollision(layer, other, other == engine::PhysicsLayers::kDefault);
    return layer;
}

void LayerFragment::Awake() {
    _transformCached = &transform();
    _rigidbodyCached = gameObject().GetComponent<engine::Rigidbody>();
    _colliderCached = gameObject().GetComponent<engine::Collider>();
    _meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    _random = &FragmentRandom(engine());
    if (_meshRenderer) _meshRenderer->castShadows = false;
    if (_rigidbodyCached) {
        _rigidbodyCached->SetIsKinematic(true);
        _rigidbodyCached->SetUseGravity(false);
    }
}

// A piece is awake before its layer uses it, unless it was authored switched off.
engine::Random& LayerFragment::random() const { return _random ? *_random : FragmentRandom(engine()); }

void LayerFragment::Update() {
    if (_falling && _transformCached->position().y < kFreezeHeight) Freeze();
}

void LayerFragment::OnTriggerStay(engine::Collider&) {
    if (_canBePeeled) OnContactStep(engine().time().deltaTime());
}

void LayerFragment::ChangeMaterial(const engine::MaterialPtr& newMaterial) {
    if (_meshRenderer) _meshRenderer->SetSharedMaterial(newMaterial);
}

void LayerFragment::Launch(const JumpAway& jump) {
    // The collider goes first: a piece that rode on its tooth's body while attached gets its own body
    // now, and that body must not take the collider for its shape.
    if (_colliderCached) _colliderCached->SetEnabled(false);
    if (_rigidbodyCached) {
        _rigidbodyCached->SetEnabled(true);
        _rigidbodyCached->SetIsKinematic(false);
        _rigidbodyCached->SetUseGravity(true);
    }
    // The draws come in a fixed order (back, side, up, spin), so a seed replays the same flight.
    engine::Random& r = random();
    const float back = -r.Range(0.0f, jump.forward);
    const float side = r.Range(-jump.sides, jump.sides);
    const float up = r.Range(-jump.sides, jump.sides);
    const engine::Transform& t = *_transformCached;
    if (_rigidbodyCached) {
        _rigidbodyCached->AddForce(t.forward() * back, engine::ForceMode::VelocityChange);
        _rigidbodyCached->AddForce(t.right() * side, engine::ForceMode::VelocityChange);
        _rigidbodyCached->AddForce(t.up() * up, engine::ForceMode::VelocityChange);
    }
    if (jump.spin) {
        const glm::vec3 spin = r.insideUnitSphere() * jump.rotation;
        if (_rigidbodyCached) _rigidbodyCached->AddTorque(spin, engine::ForceMode::VelocityChange);
    }
    _falling = _rigidbodyCached != nullptr;
}

void LayerFragment::Freeze() {
    _falling = false;
    if (!_rigidbodyCached) return;
    _rigidbodyCached->SetVelocity(glm::vec3(0.0f));
    _rigidbodyCached->SetAngularVelocity(glm::vec3(0.0f));
    _rigidbodyCached->SetIsKinematic(true);
    _rigidbodyCached->SetUseGravity(false);
}
