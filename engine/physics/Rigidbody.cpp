/*
 * Routes a body's settings, velocities and forces either to the simulation or to fields kept on
 * the component. Velocity and force calls first look up the body's handle in its world: zero or
 * more means the backend holds the live state, while a negative one, or no world, means the
 * component's own fields stand in. Settings are stored here first and the world is notified
 * afterwards, with just the body as argument. Velocity and force changes are ignored while the
 * body is kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// NaN and infinity become 0, and so do negatives: -2 gives 0, while 0.3 stays 0.3.
float NonNegative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
}  // namespace

void Rigidbody::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void Rigidbody::OnDestroy() {
    // Goes through the scene rather than _world, so the call does not depend on the body being
    // registered; a scene without a physics system is skipped.
    if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Forget(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must stop here, or it would wipe the stored velocities of a
    // body that did not change.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    _velocity = _angularVelocity = glm::vec3(0.0f);
    if (_world) _world->BodyTypeChanged(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    if (_world) _world->BodyParamsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // A non-finite mass becomes 1 and anything below 1e-4 is raised to it, so the division by
    // _mass in AddForce never meets zero.
    _mass = std::isfinite(mass) ? std::max(1e-4f, mass) : 1.0f;
    if (_world) _world->BodyParamsChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = NonNegative(drag);
    if (_world) _world->BodyParamsChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = NonNegative(drag);
    if (_world) _world->BodyParamsChanged(*this);
}

glm::vec3 Rigidbody::velocity() const {
    const int handle = _world ? _world->HandleOf(*this) : -1;
    return handle >= 0 ? _world->_backend->GetVelocity(handle) : _velocity;
}

glm::vec3 Rigidbody::angularVelocity() const {
    const int handle = _world ? _world->HandleOf(*this) : -1;
    return handle >= 0 ? _world->_backend->GetAngularVelocity(handle) : _angularVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (_isKinematic) return;
    if (const int handle = _world ? _world->HandleOf(*this) : -1; handle >= 0)
        _world->_backend->SetVelocity(handle, v);
    else
        _velocity = v;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (_isKinematic) return;
    if (const int handle = _world ? _world->HandleOf(*this) : -1; handle >= 0)
        _world->_backend->SetAngularVelocity(handle, w);
    else
        _angularVelocity = w;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic) return;
    const int handle = _world ? _world->HandleOf(*this) : -1;
    if (handle < 0) {
        // Not in a world yet: instantaneous changes go to the starting velocity, forces wait.
        switch (mode) {
            case ForceMode::Force:
                _pendingForce += force;
                break;
            case ForceMode::Acceleration:
                // Converted with the mass of this moment: a later SetMass does not rescale what is
                // already pending.
                _pendingForce += force * _mass;
                break;
            case ForceMode::Impulse:
                // With mass 2, an impulse of 10 adds 5 to the starting velocity.
                _velocity += force / _mass;
                break;
            case ForceMode::VelocityChange:
                _velocity += force;
                break;
        }
        return;
    }
    BulletWorld& backend = *_world->_backend;
    switch (mode) {
        case ForceMode::Force:
            backend.ApplyForce(handle, force);
            break;
        case ForceMode::Acceleration:
            backend.ApplyForce(handle, force * _mass);
            break;
        case ForceMode::Impulse:
            backend.ApplyImpulse(handle, force);
            break;
        case ForceMode::VelocityChange:
            // Reads, adds and writes back, so mass plays no part: 3 plus a change of 2 gives 5 for
            // a light or a heavy body.
            backend.SetVelocity(handle, backend.GetVelocity(handle) + force);
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (_isKinematic) return;
    const int handle = _world ? _world->HandleOf(*this) : -1;
    if (handle < 0) {
        // Before the body has a shape its inertia is unknown: only velocity changes apply now.
        if (mode == ForceMode::VelocityChange)
            _angularVelocity += torque;
        else if (mode == ForceMode::Force)
            _pendingTorque += torque;
        return;
    }
    BulletWorld& backend = *_world->_backend;
    switch (mode) {
        case ForceMode::Force:
            backend.ApplyTorque(handle, torque);
            break;
        case ForceMode::Acceleration:
            // Passed on unscaled, unlike in AddForce: resistance to turning is the inertia, which
            // can differ by axis, so multiplying by mass would be wrong.
            backend.ApplyAngularAcceleration(handle, torque);
            break;
        case ForceMode::Impulse:
            backend.ApplyTorqueImpulse(handle, torque);
            break;
        case ForceMode::VelocityChange:
            backend.SetAngularVelocity(handle, backend.GetAngularVelocity(handle) + torque);
            break;
    }
}

bool Rigidbody::IsSleeping() const {
    const int handle = _world ? _world->HandleOf(*this) : -1;
    // A body without a handle counts as awake.
    return handle >= 0 && _world->_backend->IsSleeping(handle);
}

void Rigidbody::WakeUp() {
    if (const int handle = _world ? _world->HandleOf(*this) : -1; handle >= 0) _world->_backend->WakeUp(handle);
}

}  // namespace engine
