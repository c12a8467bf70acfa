#pragma once

// The physics backend: one Bullet world, addressed through handles. This header shows no Bullet type;
// the Bullet objects live in BulletWorld::Impl (BulletImpl.h), seen only by the backend's .cpp files.

#include "engine/physics/Collider.h"
#include "engine/physics/Pose.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyParams {
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
};

// What a new object is made of. `shape` null makes a body that touches nothing.
struct ObjectDesc {
    BodyType type = BodyType::Static;
    const ColliderShape* shape = nullptr;
    glm::vec3 scale{1.0f};
    Pose pose;
    bool trigger = false;
    std::uint32_t group = 1;
    std::uint32_t mask = 0xFFFFFFFFu;
    int userId = -1;   // reported by contacts and queries; -1: never reported
    int ownerId = -1;  // two objects with the same owner (>= 0) never touch
    int tag = -1;      // the caller's record, handed back by CollectAwakeDynamics
    // A group: a static object whose shape is the children AddChild gives it (`shape` is not used), each
    // reported by its own user id.
    bool isGroup = false;
    BodyParams body;
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
};

struct JointDesc {
    glm::vec3 anchor{0.0f};                   // world space, on the body
    glm::vec3 connectedAnchor{0.0f};          // world space, on the connected body (or the world)
    glm::quat frame{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation whose X is the twist axis, Y the swing axis
    float lowTwist = 0.0f, highTwist = 0.0f;  // radians
    float swing1 = 0.0f, swing2 = 0.0f;       // radians, symmetric
    float swingSpring = 0.0f, swingDamper = 0.0f;
    bool projection = false;
    float projectionDistance = 0.1f;
};

struct RayResult {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    int userId = -1;
};

class BulletWorld {
public:
    // Padding added around every object's bounds for pair finding. Bullet's defaults (several
    // centimetres) are the size of our fragments and would pair most of a cluster with the tool.
    static constexpr float kBoundsPadding = 0.005f;

    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    void SetGravity(const glm::vec3& g);
    glm::vec3 gravity() const;
    void SetSolverIterations(int iterations);
    int solverIterations() const;

    int Add(const ObjectDesc& desc);
    void Remove(int handle);
    // Static and kinematic objects move there (kept awake for the step); dynamic ones are teleported.
    void SetPose(int handle, const Pose& pose);
    Pose GetPose(int handle) const;
    // New size or scale for the object's shape (null: no shape); a dynamic body's inertia follows.
    void SetShape(int handle, const ColliderShape* shape, const glm::vec3& scale);
    void SetContact(int handle, int userId, bool trigger);
    void SetFilter(int handle, std::uint32_t group, std::uint32_t mask);
    Bounds GetBounds(int handle) const;

    // A group's children (see ObjectDesc::isGroup): primitive shapes posed in the group's frame, moved
    // as one when the group moves. Children are addressed by index, from 0 in the order they came.
    // Returns the new child's index; meshes are not taken (-1).
    int AddChild(int group, const ColliderShape& shape, const glm::vec3& scale, const Pose& local, int userId);
    // The last child takes the index of the one removed: returns that child's user id (-1 when the one
    // removed was the last).
    int RemoveChild(int group, int index);
    void SetChildPose(int group, int index, const Pose& local);
    Bounds GetChildBounds(int group, int index) const;

    void SetBodyType(int handle, BodyType type);
    void SetBodyParams(int handle, const BodyParams& params);
    glm::vec3 GetVelocity(int handle) const;
    glm::vec3 GetAngularVelocity(int handle) const;
    void SetVelocity(int handle, const glm::vec3& v);
    void SetAngularVelocity(int handle, const glm::vec3& w);
    void ApplyForce(int handle, const glm::vec3& force);
    void ApplyImpulse(int handle, const glm::vec3& impulse);
    void ApplyTorque(int handle, const glm::vec3& torque);
    void ApplyTorqueImpulse(int handle, const glm::vec3& impulse);
    void ApplyAngularAcceleration(int handle, const glm::vec3& acceleration);  // for the next step
    bool IsSleeping(int handle) const;
    void WakeUp(int handle);

    // connected -1: held to the world.
    int AddJoint(int body, int connected, const JointDesc& desc);
    void RemoveJoint(int joint);

    // Exactly one step of `dt`, then projection of the joints that ask for it.
    void Step(float dt);
    // Tags of the dynamic bodies the last step moved.
    void CollectAwakeDynamics(std::vector<int>& tags) const;
    // (low id << 32 | high id) for each pair of reported objects, one of them a trigger, that overlap.
    void CollectTriggerOverlaps(std::vector<std::uint64_t>& keys) const;

    // Queries test only objects whose group is in `mask`; triggers only when asked.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t mask,
                 bool includeTriggers, RayResult& hit) const;
    // User ids of the objects overlapping the sphere, each once, appended to `out`.
    void OverlapSphere(const glm::vec3& center, float radius, std::uint32_t mask, bool includeTriggers,
                       std::vector<int>& out) const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
