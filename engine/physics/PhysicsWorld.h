#pragma once

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Pose.h"
#include "engine/physics/TriggerPairs.h"
#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class BulletWorld;
class CharacterJoint;
class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // of the surface hit, unit length, facing the ray's origin
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// The physics of one scene (a fresh world per scene, so runs repeat exactly). Created by the first
// collider, body or joint that asks for it: scene.System<PhysicsWorld>().
//
// Each FixedStep:
//   1. colliders and bodies enabled since the last step enter the world with their current poses;
//      kinematic bodies and static colliders whose transforms moved (or changed size or layer) follow
//      them, and a dynamic body whose transform game code moved is teleported there;
//   2. the world advances exactly one step of dt;
//   3. dynamic bodies write their poses back to their transforms;
//   4. trigger contacts are compared with the previous step's and the reports are delivered.
//
// Trigger reports: a pair of colliders reports when at least one of them is a trigger, the layer
// matrix lets their layers collide, they are on different objects and bodies, and their volumes
// overlap. Two solid colliders push each other and report nothing. Each pair gets, per step and in the
// order of their ids: OnTriggerEnter on the step the overlap begins, OnTriggerStay on every step it
// lasts (the enter step included, right after the enter), and OnTriggerExit on the first step it is
// gone. Each report goes to every enabled component of both objects, with the other collider as the
// argument; the first collider's object hears first.
//
// Reports are delivered after the step, from a list made before the first one is sent, so callbacks
// may change anything: a collider disabled or destroyed by a callback hears nothing more and is heard
// of no more, from that moment. A collider leaving the world (disabled, its object deactivated or
// destroyed) ends its overlaps silently: neither side gets an exit. Enabled again while still
// overlapping, it reports a fresh enter. An object moved to a layer its partner's layer does not
// collide with gets exits at the next step.
class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);  // as Scene::System creates it
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;
    // Step 1 of FixedStep alone. Queries run it first, so they see the scene as it is now.
    void SyncTransforms();

    // The nearest collider on the masked layers that the ray meets within maxDistance.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit& hit, bool includeTriggers = true);
    // Every collider on the masked layers overlapping the sphere, each once, in no particular order.
    // `results` is cleared first and reused; returns its size.
    std::size_t OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                              std::vector<Collider*>& results, bool includeTriggers = true);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = LayerMask::kEverything);
    // OverlapSphere without bringing the world up to date first: for a run of queries over a scene
    // that does not move between them, after one SyncTransforms (each sync visits every body).
    // Colliders switched off meanwhile are already out.
    std::size_t OverlapSphereAsIs(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                  std::vector<Collider*>& results, bool includeTriggers = true);

    // The layer settings this world filters with (not owned); PhysicsLayers::Global() unless set.
    void SetLayers(const PhysicsLayers& layers);
    const PhysicsLayers& layers() const { return *_layers; }
    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    int solverIterations() const;
    void SetSolverIterations(int iterations);

    std::int64_t stepCount() const { return _steps; }
    // How many times a body in the world went from kinematic to dynamic or back.
    std::int64_t bodyTypeSwitches() const { return _bodyTypeSwitches; }
    std::size_t colliderCount() const { return _colliders.size() - _freeColliders.size(); }
    std::size_t triggerPairCount() const { return _pairs.pairs().size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterJoint;

    struct ColliderRecord {
        Collider* collider = nullptr;          // null: a free slot
        const Transform* transform = nullptr;  // the collider's, cached for the per-step sync
        const GameObject* gameObject = nullptr;
        std::uint32_t generation = 0;
        int object = -1;       // its own static object in the backend
        int body = -1;         // the body record it gives its shape to
        int owner = -1;        // the body record it rides on (its own or an ancestor's)
        int child = -1;        // its index in its owner's group, when it is in one (see BodyRecord)
        std::uint64_t chain = 0;  // of the transforms between it and its owner's group, when last posed
        bool pending = false;  // enters the world at the next sync
        bool dirty = false;    // size, centre or mesh changed
        int layer = 0;
        std::uint64_t version = 0;  // of its transform, when last synced
        glm::vec3 scale{1.0f};
        const Mesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
    };
    struct BodyRecord {
        Rigidbody* rigidbody = nullptr;  // null: a free slot
        Transform* transform = nullptr;  // the body's, cached for the per-step sync
        std::uint32_t generation = 0;
        int object = -1;
        int collider = -1;  // the collider record giving its shape
        bool pending = false;
        std::uint64_t version = 0;          // of the body's transform
        std::uint64_t colliderVersion = 0;  // of the shape collider's transform
        Pose offset;                        // the shape's pose in the body's frame
        // The trigger colliders riding on the body (those that do not give it its shape) share one
        // object in the backend, posed with the body: moving a body with a thousand pieces on it moves
        // one object. `members` are the colliders in the group's child order.
        int group = -1;
        int groupLayer = 0;
        std::uint64_t groupVersion = 0;  // of the body's transform, when the group was last posed
        glm::vec3 groupScale{1.0f};
        std::vector<int> members;
    };
    struct JointRecord {
        CharacterJoint* joint = nullptr;  // null: a free slot
        bool enabled = false;
        bool dirty = true;  // (re)build at the next sync
        int handle = -1;
        int body = -1, connected = -1;  // body records it holds
    };
    struct Event {
        int a, b;
        std::uint32_t generationA, generationB;
        TriggerPhase phase;
    };

    // A free slot of a record list, reused before the list grows.
    template <class Record>
    static int TakeSlot(std::vector<Record>& records, std::vector<int>& free) {
        if (free.empty()) {
            records.emplace_back();
            return static_cast<int>(records.size()) - 1;
        }
        const int id = free.back();
        free.pop_back();
        return id;
    }

    // The component side (Collider, Rigidbody).
    void Register(Collider& c);
    void Unregister(Collider& c);
    void MarkDirty(Collider& c);
    void TriggerChanged(Collider& c);
    Bounds BoundsOf(const Collider& c);
    Rigidbody* AttachedBodyOf(const Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Forget(Rigidbody& rb);  // destroyed: joints connected to it let go
    void BodyTypeChanged(Rigidbody& rb);
    void BodyParamsChanged(Rigidbody& rb);
    int HandleOf(const Rigidbody& rb) const;  // -1 while not in the world

    // Entering the world, and the sync before each step and query (PhysicsWorldSync.cpp).
    void EnterPending();
    void AddBody(int id);
    void Refresh(ColliderRecord& r);
    void Attach(int id);
    void Bind(int body, int id);
    void Rebind(int body);
    void Detach(int id);
    bool CanJoinGroup(const ColliderRecord& r) const;
    void JoinGroup(int body, int id);
    void LeaveGroup(int id);
    void SyncGroup(BodyRecord& br);
    std::uint64_t ChainVersion(const ColliderRecord& r, const Transform& body) const;
    void Requeue(int id);
    void Reshape(ColliderRecord& r, int handle);
    void Refilter();
    void SyncBodies();
    void SyncColliders();
    int NearestBody(const Collider& c) const;
    int FirstColliderFor(int body, const Transform& t) const;
    void RequeueRiders(int body, const Transform& t, bool all);
    Pose ColliderPose(const Collider& c) const;
    static std::uint32_t GroupOf(int layer) { return 1u << layer; }
    static int LayerOf(const ColliderRecord& r);

    // PhysicsWorldJoints.cpp
    int AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    void EnableJoint(CharacterJoint& joint, bool enabled);
    void JointChanged(CharacterJoint& joint);
    void SyncJoints();
    void BuildJoint(JointRecord& j);
    void DropJoints(int body);

    // After the step (PhysicsWorld.cpp).
    void WriteBack();
    void Dispatch();
    bool Deliver(int self, int other, TriggerPhase phase, const Event& e);
    bool Valid(int id, std::uint32_t generation) const;

    const PhysicsLayers* _layers;
    std::uint64_t _layersVersion;
    std::unique_ptr<BulletWorld> _backend;
    std::vector<ColliderRecord> _colliders;
    std::vector<int> _freeColliders;
    std::vector<BodyRecord> _bodies;
    std::vector<int> _freeBodies;
    std::vector<JointRecord> _joints;
    std::vector<int> _freeJoints;
    // Waiting to enter at the next sync, in the order they came. One that leaves before that is not
    // looked for (a spawn takes a thousand bodies in and out at once): its generation moved on, and
    // the entry is passed over.
    struct Pending {
        int id;
        std::uint32_t generation;
    };
    std::vector<Pending> _pendingBodies;
    std::vector<Pending> _pendingColliders;
    std::vector<int> _staticColliders;  // those with an object of their own, in the order they entered
    bool _jointsDirty = false;
    // Reused every step.
    TriggerPairs _pairs;
    std::vector<std::uint64_t> _touching;
    std::vector<TriggerPairs::Change> _changes;
    std::vector<Event> _events;
    std::vector<int> _awake;
    std::vector<int> _queryIds;
    std::vector<int> _regroup;
    bool _dispatching = false;
    std::int64_t _steps = 0;
    std::int64_t _bodyTypeSwitches = 0;
};

}  // namespace engine
