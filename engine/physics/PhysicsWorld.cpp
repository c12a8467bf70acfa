/*
 * Runs the physics step and answers queries, with the backend doing the simulation. A step brings
 * the backend up to date with the scene, advances it, copies the poses of awake dynamic bodies
 * back to their transforms and then sends trigger reports to components. Backend results come back
 * as ids that index _colliders or _bodies, and a generation beside an id tells whether the slot
 * still holds the same collider. Raycast, OverlapSphere and BoundsOf sync first, while
 * OverlapSphereAsIs reads the backend as it stands.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"

#include <algorithm>

namespace engine {

PhysicsWorld::PhysicsWorld(Scene&)
    : _layers(&PhysicsLayers::Global()),
      _layersVersion(_layers->version()),
      _backend(std::make_unique<BulletWorld>()) {
    // Room for a mouthful of contacts from the start, so that steps do not grow these as play goes on.
    constexpr std::size_t kExpectedPairs = 2048;
    _touching.reserve(kExpectedPairs);
    _pairs.Reserve(kExpectedPairs);
    _changes.reserve(kExpectedPairs);
    // Twice the pairs, because an Enter change becomes two events in Dispatch.
    _events.reserve(2 * kExpectedPairs);
    _awake.reserve(4096);
}

PhysicsWorld::~PhysicsWorld() {
    // Objects moved to another scene outlive this world: they drop out of physics.
    for (ColliderRecord& r : _colliders)
        if (r.collider) {
            r.collider->_world = nullptr;
            r.collider->_id = -1;
        }
    for (BodyRecord& r : _bodies)
        if (r.rigidbody) {
            r.rigidbody->_world = nullptr;
            r.rigidbody->_id = -1;
        }
    for (JointRecord& r : _joints)
        if (r.joint) {
            r.joint->_world = nullptr;
            r.joint->_id = -1;
        }
}

void PhysicsWorld::SetLayers(const PhysicsLayers& layers) {
    // The settings are not copied, so they must outlive this world or be replaced by another call.
    _layers = &layers;
    // Versions start at 1, so 0 does not match a fresh table and SyncTransforms runs Refilter.
    _layersVersion = 0;  // re-filter everything at the next sync
}

glm::vec3 PhysicsWorld::gravity() const { return _backend->gravity(); }
void PhysicsWorld::SetGravity(const glm::vec3& gravity) { _backend->SetGravity(gravity); }
int PhysicsWorld::solverIterations() const { return _backend->solverIterations(); }
void PhysicsWorld::SetSolverIterations(int iterations) { _backend->SetSolverIterations(iterations); }

void PhysicsWorld::FixedStep(float dt) {
    // Written as a negated comparison so that a NaN dt is turned away too.
    if (_dispatching || !(dt > 0)) return;  // a callback asking for a step inside the step, or no time
    SyncTransforms();
    _backend->Step(dt);
    ++_steps;
    WriteBack();
    Dispatch();
}

// The backend holds the pose of the shape, which is the body's pose times br.offset, so
// multiplying by the inverse offset gives the body's own pose. With an unrotated body and an
// offset of (0, 1, 0), a shape at (0, 5, 0) puts the transform at (0, 4, 0).
void PhysicsWorld::WriteBack() {
    _awake.clear();
    _backend->CollectAwakeDynamics(_awake);
    for (int id : _awake) {
        BodyRecord& br = _bodies[static_cast<std::size_t>(id)];
        const Pose pose = _backend->GetPose(br.object) * br.offset.Inverse();
        Transform& t = *br.transform;
        t.SetPositionAndRotation(pose.position, pose.rotation);
        // Our own write is not a move by game code.
        br.version = t.version();
        if (br.collider >= 0) {
            ColliderRecord& r = _colliders[static_cast<std::size_t>(br.collider)];
            // Read after the body's transform is set, since the shape may sit on a child
            // transform. Storing it in both records keeps the next SyncBodies from taking this
            // write for a teleport.
            br.colliderVersion = r.version = r.transform->version();
        }
    }
}

// Register and Unregister each raise the generation. An event listed for slot 7 at generation 3
// stops matching at 4 when the collider leaves, and still fails at 5 when another takes the slot.
bool PhysicsWorld::Valid(int id, std::uint32_t generation) const {
    const ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    return r.collider && r.generation == generation && !r.collider->destroyed();
}

void PhysicsWorld::Dispatch() {
    _touching.clear();
    _backend->CollectTriggerOverlaps(_touching);
    // Colliders of one object never report against each other.
    std::erase_if(_touching, [this](std::uint64_t key) {
        return &_colliders[static_cast<std::size_t>(TriggerPairs::Low(key))].collider->gameObject() ==
               &_colliders[static_cast<std::size_t>(TriggerPairs::High(key))].collider->gameObject();
    });
    _changes.clear();
    _pairs.Update(_touching, _changes);

    // The list is complete before the first callback runs; callbacks only ever see it shrink.
    _events.clear();
    for (const TriggerPairs::Change& change : _changes) {
        const int a = TriggerPairs::Low(change.key), b = TriggerPairs::High(change.key);
        // The generations are noted now, before callbacks can free or reuse either slot.
        Event e{a, b, _colliders[static_cast<std::size_t>(a)].generation,
                _colliders[static_cast<std::size_t>(b)].generation, change.phase};
        _events.push_back(e);
        if (change.phase == TriggerPhase::Enter) {
            // The Stay goes in directly behind its Enter. Changes of Enter 2-5 and Stay 3-4 give
            // the events Enter 2-5, Stay 2-5, Stay 3-4.
            e.phase = TriggerPhase::Stay;
            _events.push_back(e);
        }
    }
    // While this is set, FixedStep returns at once, so a callback cannot rebuild _events during
    // the loop.
    _dispatching = true;
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const Event e = _events[i];
        if (!Valid(e.a, e.generationA) || !Valid(e.b, e.generationB)) continue;
        // The second object hears the event only if the pair outlived the first object's
        // callbacks.
        if (Deliver(e.a, e.b, e.phase, e)) Deliver(e.b, e.a, e.phase, e);
    }
    _dispatching = false;
}

// Sends one event to the active components of the object holding `self`. Returns false as soon as
// either collider is no longer valid, which also stops the report to the other side.
bool PhysicsWorld::Deliver(int self, int other, TriggerPhase phase, const Event& e) {
    GameObject& go = _colliders[static_cast<std::size_t>(self)].collider->gameObject();
    // Callbacks may add components, so the size is read again each round and no iterator is held.
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (c.destroyed() || !c.isActiveAndEnabled()) continue;
        // Looked up by id each round, because a callback that registers a collider can reallocate
        // _colliders.
        Collider& o = *_colliders[static_cast<std::size_t>(other)].collider;
        switch (phase) {
            case TriggerPhase::Enter:
                ComponentAccess::TriggerEnter(c, o);
                break;
            case TriggerPhase::Stay:
                ComponentAccess::TriggerStay(c, o);
                break;
            case TriggerPhase::Exit:
                ComponentAccess::TriggerExit(c, o);
                break;
        }
        // The callback may have taken either collider (or this object) out of the world.
        if (!Valid(e.a, e.generationA) || !Valid(e.b, e.generationB)) return false;
    }
    return true;
}

// On a miss, returns false and leaves `hit` as it was.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit& hit, bool includeTriggers) {
    SyncTransforms();
    RayResult result;
    if (!_backend->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, result)) return false;
    hit.point = result.point;
    hit.normal = result.normal;
    hit.distance = result.distance;
    hit.collider = _colliders[static_cast<std::size_t>(result.userId)].collider;
    return true;
}

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                        std::vector<Collider*>& results, bool includeTriggers) {
    SyncTransforms();
    return OverlapSphereAsIs(center, radius, layerMask, results, includeTriggers);
}

std::size_t PhysicsWorld::OverlapSphereAsIs(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                            std::vector<Collider*>& results, bool includeTriggers) {
    results.clear();
    // Scratch list kept between calls, so repeated queries reuse its memory.
    _queryIds.clear();
    _backend->OverlapSphere(center, radius, layerMask, includeTriggers, _queryIds);
    for (int id : _queryIds) results.push_back(_colliders[static_cast<std::size_t>(id)].collider);
    return results.size();
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
    std::vector<Collider*> results;
    OverlapSphere(center, radius, layerMask, results);
    return results;
}

// Only sets a flag; the new shape reaches the backend at the next sync. The collider must be
// registered, as its _id is used as an index.
void PhysicsWorld::MarkDirty(Collider& c) { _colliders[static_cast<std::size_t>(c._id)].dirty = true; }

// Group members are triggers, so one that changes has to leave its group. Any other collider has
// its contact changed in place on the body's object or its own. One still pending has no handle,
// and its trigger flag is read when it enters.
void PhysicsWorld::TriggerChanged(Collider& c) {
    const ColliderRecord& r = _colliders[static_cast<std::size_t>(c._id)];
    if (r.child >= 0) {
        Requeue(c._id);  // no longer a trigger: it enters again as a solid of its own
        return;
    }
    const int handle = r.body >= 0 ? _bodies[static_cast<std::size_t>(r.body)].object : r.object;
    if (handle >= 0) _backend->SetContact(handle, c._id, c.isTrigger());
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) {
    SyncTransforms();
    if (c._world != this || c._id < 0) return {};  // the sync may have taken it out
    const ColliderRecord& r = _colliders[static_cast<std::size_t>(c._id)];
    // A group member has no object of its own, so its bounds come from its child index in the
    // owner's group.
    if (r.child >= 0) return _backend->GetChildBounds(_bodies[static_cast<std::size_t>(r.owner)].group, r.child);
    const int handle = r.body >= 0 ? _bodies[static_cast<std::size_t>(r.body)].object : r.object;
    return handle >= 0 ? _backend->GetBounds(handle) : Bounds{};
}

Rigidbody* PhysicsWorld::AttachedBodyOf(const Collider& c) {
    SyncTransforms();
    if (c._world != this || c._id < 0) return nullptr;
    const int body = _colliders[static_cast<std::size_t>(c._id)].body;
    return body >= 0 ? _bodies[static_cast<std::size_t>(body)].rigidbody : nullptr;
}

}  // namespace engine
