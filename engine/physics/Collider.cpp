/*
 * Connects colliders to the PhysicsWorld and describes their shapes to it. Setters clean the
 * value, store it and mark the collider dirty, and shape() builds a fresh ColliderShape from the
 * fields on request. While _world is null, changes are only stored and the world queries return
 * empty results.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Negative or not-a-number sizes count as zero.
float Size(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
}  // namespace

void Collider::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (_world) _world->MarkDirty(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again does not reach the world.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_world) _world->TriggerChanged(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

Bounds Collider::bounds() const { return _world ? _world->BoundsOf(*this) : Bounds{}; }

Rigidbody* Collider::attachedRigidbody() const { return _world ? _world->AttachedBodyOf(*this) : nullptr; }

void SphereCollider::SetRadius(float radius) {
    _radius = Size(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = _radius;
    return s;
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = Size(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = Size(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Out-of-range axes snap to the nearest one: -1 becomes X and 7 becomes Z.
    _direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = _radius;
    // Raised here and not in the setters, so radius and height can be set in either order and
    // height() still returns what was set. Radius 0.5 with height 0.6 gives 1.0, a sphere.
    s.height = std::max(_height, 2.0f * _radius);
    s.direction = _direction;
    return s;
}

void BoxCollider::SetSize(const glm::vec3& size) {
    // Each axis is cleaned separately, and infinity counts as zero too: (-1, 2, infinity) becomes
    // (0, 2, 0).
    _size = {Size(size.x), Size(size.y), Size(size.z)};
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = _size;
    return s;
}

void MeshCollider::SetSharedMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // A plain pointer that does not keep the mesh alive; _mesh does, until SetSharedMesh replaces
    // it.
    s.mesh = _mesh.get();
    return s;
}

}  // namespace engine
