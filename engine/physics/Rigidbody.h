#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // continuous, scaled by mass: applied over the next step
    Acceleration,    // continuous, ignores mass
    Impulse,         // instantaneous, scaled by mass
    VelocityChange,  // instantaneous, ignores mass
};

// A simulated body. Kinematic bodies are moved only by code: they follow their transform each step
// (their velocity is derived from that motion). Dynamic bodies are moved by the simulation, which
// writes their pose back to the transform after each step; moving a dynamic body's transform from code
// teleports it. The body's shape comes from one collider (see Collider); a body without any collider
// is simulated like a sphere of radius 0.5 and touches nothing.
class Rigidbody : public Component {
public:
    bool isKinematic() const { return _isKinematic; }
    // Switching to kinematic stops the body where it is; switching to dynamic starts it at rest.
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    float mass() const { return _mass; }
    void SetMass(float mass);  // at least 1e-4
    // Linear and angular drag: the speed falls by the factor e^-drag per second.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    // World-space velocities of the body's centre (radians per second for the angular one). Setting
    // them on a kinematic body does nothing.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    // World-space force or torque; nothing happens on a kinematic body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    int _id = -1;  // record in _world while registered
    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    // Kept here while the body is not in a world, and applied when it enters.
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    glm::vec3 _pendingForce{0.0f};
    glm::vec3 _pendingTorque{0.0f};
};

}  // namespace engine
