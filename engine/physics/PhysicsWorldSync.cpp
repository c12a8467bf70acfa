// PhysicsWorld's bookkeeping: components entering and leaving the world, and the sync of transforms,
// sizes and layers into the backend before each step and query.
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSync.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"

#include <algorithm>
#include <cstdio>

namespace engine {

using physics_sync::BodyPose;

namespace {

BodyType TypeOf(const Rigidbody& rb) { return rb.isKinematic() ? BodyType::Kinematic : BodyType::Dynamic; }
BodyParams ParamsOf(const Rigidbody& rb) { return {rb.mass(), rb.drag(), rb.angularDrag(), rb.useGravity()}; }
// Keeps the shift in GroupOf within 32 bits: layer 40 becomes layer 0, whose bit is 1.
int ValidLayer(int layer) { return PhysicsLayers::IsValid(layer) ? layer : PhysicsLayers::kDefault; }

// Depth first, in hierarchy order; stops when `f` returns true.
template <class F>
bool VisitColliders(const Transform& t, F&& f) {
    // The walk also goes into objects that carry bodies of their own, so callers that want one
    // body's colliders must check the nearest body or the owner themselves.
    for (const auto& component : t.gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && f(*c)) return true;
    for (const Transform* child : t.children())
        if (VisitColliders(*child, f)) return true;
    return false;
}

}  // namespace

// The layer the object has now; r.layer is the one last given to the backend, and the sync
// compares the two.
int PhysicsWorld::LayerOf(const ColliderRecord& r) { return ValidLayer(r.gameObject->layer()); }

// The pose of the shape rather than of the object: the centre is taken through the transform.
// Scale is no part of it and goes to the backend separately.
Pose PhysicsWorld::ColliderPose(const Collider& c) const {
    const Transform& t = c.transform();
    return {t.TransformPoint(c.center()), t.rotation()};
}

// Only fills a slot and queues it; the backend learns of the collider in EnterPending.
void PhysicsWorld::Register(Collider& c) {
    const int id = TakeSlot(_colliders, _freeColliders);
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    // The generation outlives the reset of the record, so events and pending entries of the slot's
    // earlier user do not match the new one.
    const std::uint32_t generation = r.generation + 1;
    r = ColliderRecord{};
    r.collider = &c;
    r.transform = &c.transform();
    r.gameObject = &c.gameObject();
    r.generation = generation;
    r.pending = true;
    _pendingColliders.push_back({id, generation});
    c._world = this;
    c._id = id;
}

// Takes the collider out at once, even in the middle of trigger dispatch. A pending one has
// nothing in the backend to detach, and its queue entry goes stale with the generation.
void PhysicsWorld::Unregister(Collider& c) {
    const int id = c._id;
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    // Detach clears r.body, so it is read first for the Rebind at the end.
    const int body = r.body;
    if (!r.pending) Detach(id);
    // The id will be reused, and overlaps kept under it would be taken for those of the next
    // collider in the slot.
    _pairs.Forget(id);
    const std::uint32_t generation = r.generation + 1;
    r = ColliderRecord{};
    r.generation = generation;  // events already listed for it no longer match
    _freeColliders.push_back(id);
    c._world = nullptr;
    c._id = -1;
    // Comes after c has lost its world and id, so that FirstColliderFor passes it over and picks
    // another collider for the body.
    if (body >= 0) Rebind(body);
}

void PhysicsWorld::Register(Rigidbody& rb) {
    const int id = TakeSlot(_bodies, _freeBodies);
    BodyRecord& r = _bodies[static_cast<std::size_t>(id)];
    const std::uint32_t generation = r.generation + 1;
    r = BodyRecord{};
    r.rigidbody = &rb;
    r.transform = &rb.transform();
    r.generation = generation;
    r.pending = true;
    _pendingBodies.push_back({id, generation});
    rb._world = this;
    rb._id = id;
}

// A pending body has no backend object, so it only gives up its slot. One in the world first lets
// go of its joints, saves its motion and sends its colliders back to the queue.
void PhysicsWorld::Unregister(Rigidbody& rb) {
    const int id = rb._id;
    BodyRecord& br = _bodies[static_cast<std::size_t>(id)];
    if (!br.pending) {
        DropJoints(id);
        // Kept in the component, from where AddBody restores the motion if the body enters again.
        // Must be read before the object is removed.
        rb._velocity = _backend->GetVelocity(br.object);
        rb._angularVelocity = _backend->GetAngularVelocity(br.object);
        _backend->Remove(br.object);
        // Its collider re-enters as a static one (or on another body) at the next sync, and so do the
        // colliders riding on it: until then they are out of the world.
        if (br.collider >= 0) {
            ColliderRecord& r = _colliders[static_cast<std::size_t>(br.collider)];
            // No Detach is needed: the shape was part of the body's object, which is already gone.
            r.body = -1;
            r.pending = true;
            _pendingColliders.push_back({br.collider, r.generation});
        }
        while (!br.members.empty()) Requeue(br.members.back());
        // Group members are pending by now and are skipped; this finds the riders that have
        // backend objects of their own.
        RequeueRiders(id, rb.transform(), false);
    }
    const std::uint32_t generation = br.generation + 1;
    br = BodyRecord{};
    br.generation = generation;  // its entry in the pending list, if any, no longer matches
    _freeBodies.push_back(id);
    rb._world = nullptr;
    rb._id = -1;
}

// Clears the pointers that would dangle once rb is gone, and marks those joints for rebuilding at
// the next sync.
void PhysicsWorld::Forget(Rigidbody& rb) {
    for (JointRecord& j : _joints)
        if (j.joint && j.joint->_connectedBody == &rb) {
            j.joint->_connectedBody = nullptr;
            j.dirty = true;
            _jointsDirty = true;
        }
}

// A body not yet in the world is left alone and not counted, since AddBody reads its type on
// entry.
void PhysicsWorld::BodyTypeChanged(Rigidbody& rb) {
    if (const int handle = HandleOf(rb); handle >= 0) {
        _backend->SetBodyType(handle, TypeOf(rb));
        ++_bodyTypeSwitches;
    }
}

void PhysicsWorld::BodyParamsChanged(Rigidbody& rb) {
    if (const int handle = HandleOf(rb); handle >= 0) _backend->SetBodyParams(handle, ParamsOf(rb));
}

// Gives -1 for a body of another world, an unregistered one and a pending one, so callers can skip
// the backend with one test.
int PhysicsWorld::HandleOf(const Rigidbody& rb) const {
    if (rb._world != this || rb._id < 0) return -1;
    const BodyRecord& br = _bodies[static_cast<std::size_t>(rb._id)];
    return br.pending ? -1 : br.object;
}

// Starts at the collider's own object and climbs. Bodies not registered with this world are passed
// over, so a collider under a disabled body can belong to one further up. A pending body does
// count.
int PhysicsWorld::NearestBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* rb = dynamic_cast<const Rigidbody*>(component.get()); rb && rb->_world == this && rb->_id >= 0)
                return rb->_id;
    return -1;
}

// Looks for a collider that could give `body` its shape: the first in hierarchy order that shapes
// no body yet and has this one as its nearest. The result may be pending or already in the world
// as a rider, and callers must handle both; -1 means there is none.
int PhysicsWorld::FirstColliderFor(int body, const Transform& t) const {
    int found = -1;
    VisitColliders(t, [&](const Collider& c) {
        if (c._world != this || c._id < 0) return false;
        const ColliderRecord& r = _colliders[static_cast<std::size_t>(c._id)];
        if (r.body >= 0 || NearestBody(c) != body) return false;
        found = c._id;
        return true;
    });
    return found;
}

// Colliders that are pending or give a body its shape stay as they are. Requeueing changes records
// and backend objects but not the hierarchy, so it can be done during the walk.
void PhysicsWorld::RequeueRiders(int body, const Transform& t, bool all) {
    // `all`: every collider whose nearest body is now `body`; otherwise those that rode on it.
    VisitColliders(t, [&](const Collider& c) {
        if (c._world != this || c._id < 0) return false;
        const ColliderRecord& r = _colliders[static_cast<std::size_t>(c._id)];
        if (r.pending || r.body >= 0) return false;
        // If body 3 enters on a child of body 1, colliders below it still have owner 1 but now
        // find 3 as nearest, so they are queued to attach again.
        if (all ? (r.owner != body && NearestBody(c) == body) : r.owner == body) Requeue(c._id);
        return false;
    });
}

// Records the values that later syncs compare against to find changes. Runs before the collider is
// given to the backend, because the callers then build the object from r.scale and r.layer.
void PhysicsWorld::Refresh(ColliderRecord& r) {
    const Collider& c = *r.collider;
    r.pending = false;
    r.dirty = false;
    r.layer = LayerOf(r);
    r.version = r.transform->version();
    r.scale = r.transform->lossyScale();
    r.mesh = c.shape().mesh;
    r.meshVersion = r.mesh ? r.mesh->version : 0;
}

void PhysicsWorld::EnterPending() {
    // Bodies first, so that colliders find the bodies they ride on.
    for (std::size_t i = 0; i < _pendingBodies.size(); ++i) {
        const auto [id, generation] = _pendingBodies[i];
        const BodyRecord& br = _bodies[static_cast<std::size_t>(id)];
        // An entry whose body left the world, or whose slot was taken again, fails the generation
        // test.
        if (br.generation == generation && br.pending) AddBody(id);
    }
    _pendingBodies.clear();
    for (std::size_t i = 0; i < _pendingColliders.size(); ++i) {
        const auto [id, generation] = _pendingColliders[i];
        const ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
        // A collider that AddBody took as a body's shape is no longer pending, so its entry does
        // nothing here.
        if (r.generation == generation && r.pending) Attach(id);
    }
    // Cleared only after the loop, so riders that AddBody queued above have attached in this same
    // pass.
    _pendingColliders.clear();
}

// Creates the backend object with its shape already in place where a collider can be found.
// Without one the body still enters, to be given a shape later by Attach or Rebind.
void PhysicsWorld::AddBody(int id) {
    BodyRecord& br = _bodies[static_cast<std::size_t>(id)];
    Rigidbody& rb = *br.rigidbody;
    br.pending = false;
    ObjectDesc d;
    d.type = TypeOf(rb);
    d.body = ParamsOf(rb);
    d.velocity = rb._velocity;
    d.angularVelocity = rb._angularVelocity;
    d.ownerId = id;
    d.tag = id;
    const Pose bodyPose = BodyPose(rb);
    // Declared out here because d.shape points to it until the Add call.
    ColliderShape shape;
    br.collider = FirstColliderFor(id, rb.transform());
    if (br.collider >= 0) {
        ColliderRecord& r = _colliders[static_cast<std::size_t>(br.collider)];
        // A collider already in the world, as a static one or riding on an outer body, must give
        // up that object or group place first, or it would be there twice.
        if (!r.pending) Detach(br.collider);
        Refresh(r);
        r.body = id;
        r.owner = id;
        shape = r.collider->shape();
        d.shape = &shape;
        d.scale = r.scale;
        d.trigger = r.collider->isTrigger();
        d.group = GroupOf(r.layer);
        d.mask = _layers->CollisionMask(r.layer);
        d.userId = br.collider;
        // The shape's pose seen from the body. With no rotation, a body at x = 2 and a collider at
        // x = 5 give an offset of 3, and d.pose below comes back to 5.
        br.offset = bodyPose.Inverse() * ColliderPose(*r.collider);
        br.colliderVersion = r.version;
    } else {
        d.group = GroupOf(ValidLayer(rb.gameObject().layer()));
        // With no shape the body collides with no layer; Bind sets the real mask later.
        d.mask = 0;
        br.offset = Pose{};
    }
    d.pose = bodyPose * br.offset;
    br.version = rb.transform().version();
    br.object = _backend->Add(d);
    // Forces stored in the component while there was no backend object are applied now, then
    // zeroed so that a later entry does not apply them again.
    if (rb._pendingForce != glm::vec3(0.0f)) _backend->ApplyForce(br.object, rb._pendingForce);
    if (rb._pendingTorque != glm::vec3(0.0f)) _backend->ApplyTorque(br.object, rb._pendingTorque);
    rb._pendingForce = rb._pendingTorque = glm::vec3(0.0f);
    // Colliders that were static or rode on an outer body may now belong to this one. They are
    // detached here and attach again in the collider loop of EnterPending.
    RequeueRiders(id, rb.transform(), true);
    _jointsDirty = true;  // joints may have waited for this body
}

// Picks one of three places: the shape of a body that has none, a child in its owner's trigger
// group, or an object of its own. Of three sphere triggers on one layer under a body, the first
// becomes its shape and the other two share the group.
void PhysicsWorld::Attach(int id) {
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    Refresh(r);
    r.owner = NearestBody(*r.collider);
    if (r.owner >= 0 && _bodies[static_cast<std::size_t>(r.owner)].collider < 0) {
        // EnterPending adds bodies before colliders, so the owner already has a backend object to
        // change.
        Bind(r.owner, id);
        return;
    }
    if (r.owner >= 0 && CanJoinGroup(r)) {
        JoinGroup(r.owner, id);
        return;
    }
    // Solid riders, mesh triggers, triggers on a layer other than the group's, and colliders with
    // no body end up here.
    const ColliderShape shape = r.collider->shape();
    ObjectDesc d;
    d.shape = &shape;
    d.scale = r.scale;
    d.pose = ColliderPose(*r.collider);
    d.trigger = r.collider->isTrigger();
    d.group = GroupOf(r.layer);
    d.mask = _layers->CollisionMask(r.layer);
    d.userId = id;
    d.ownerId = r.owner;
    r.object = _backend->Add(d);
    _staticColliders.push_back(id);
}

// Gives a shape to a body already in the world by changing its object in place. The collider must
// be freshly refreshed and hold no object or group place of its own, as Attach and Rebind ensure.
void PhysicsWorld::Bind(int body, int id) {
    BodyRecord& br = _bodies[static_cast<std::size_t>(body)];
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    br.collider = id;
    r.body = body;
    r.owner = body;
    const Pose bodyPose = BodyPose(*br.rigidbody);
    br.offset = bodyPose.Inverse() * ColliderPose(*r.collider);
    // The pose is set below, so noting the versions here spares the next SyncBodies from setting
    // it again.
    br.version = br.rigidbody->transform().version();
    br.colliderVersion = r.version;
    Reshape(r, br.object);
    _backend->SetContact(br.object, id, r.collider->isTrigger());
    _backend->SetFilter(br.object, GroupOf(r.layer), _layers->CollisionMask(r.layer));
    _backend->SetPose(br.object, bodyPose * br.offset);
}

// Finds a new shape for a body whose collider has left. Does nothing for a free slot, a pending
// body or one that already has a shape.
void PhysicsWorld::Rebind(int body) {
    BodyRecord& br = _bodies[static_cast<std::size_t>(body)];
    if (!br.rigidbody || br.pending || br.collider >= 0) return;
    const int id = FirstColliderFor(body, br.rigidbody->transform());
    if (id < 0 || _colliders[static_cast<std::size_t>(id)].pending) return;  // a pending one binds when it enters
    Detach(id);
    Refresh(_colliders[static_cast<std::size_t>(id)]);
    Bind(body, id);
}

// Undoes whichever place the collider holds: group child, body shape or own object. A collider
// holding none is left untouched. It neither queues the collider nor changes its generation;
// callers decide what follows.
void PhysicsWorld::Detach(int id) {
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    if (r.child >= 0) {
        LeaveGroup(id);
    } else if (r.body >= 0) {
        // The body stays in the world without a shape, touching nothing.
        BodyRecord& br = _bodies[static_cast<std::size_t>(r.body)];
        br.collider = -1;
        br.offset = Pose{};
        _backend->SetShape(br.object, nullptr, glm::vec3(1.0f));
        _backend->SetContact(br.object, -1, false);
        _backend->SetFilter(br.object, GroupOf(ValidLayer(br.rigidbody->gameObject().layer())), 0);
        // The offset is gone, so the object moves from the shape's pose to the body's own.
        _backend->SetPose(br.object, BodyPose(*br.rigidbody));
        r.body = -1;
    } else if (r.object >= 0) {
        _backend->Remove(r.object);
        r.object = -1;
        // Searches the whole list, but keeps the others in the order they entered.
        std::erase(_staticColliders, id);
    }
}

// Out of the backend now, back in at the next sync. Unlike Unregister it keeps the id, the
// generation and the recorded trigger pairs.
void PhysicsWorld::Requeue(int id) {
    Detach(id);
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    r.pending = true;
    _pendingColliders.push_back({id, r.generation});
}

// r.scale must be up to date before the call. The mesh version is stored so that the same mesh is
// not rebuilt at every sync.
void PhysicsWorld::Reshape(ColliderRecord& r, int handle) {
    const ColliderShape shape = r.collider->shape();
    r.dirty = false;
    r.mesh = shape.mesh;
    r.meshVersion = shape.mesh ? shape.mesh->version : 0;
    _backend->SetShape(handle, &shape, r.scale);
}

// Sends new masks for the layers as last synced; an object that changed layer is picked up later
// in the same sync. Layer 3, for example, goes out as group bit 8 with its row of the matrix.
void PhysicsWorld::Refilter() {
    _layersVersion = _layers->version();
    for (ColliderRecord& r : _colliders) {
        // Group members are filtered through the group's object, which the second loop handles.
        if (!r.collider || r.pending || r.child >= 0) continue;
        const int handle = r.body >= 0 ? _bodies[static_cast<std::size_t>(r.body)].object : r.object;
        _backend->SetFilter(handle, GroupOf(r.layer), _layers->CollisionMask(r.layer));
    }
    for (const BodyRecord& br : _bodies)
        if (br.group >= 0) _backend->SetFilter(br.group, GroupOf(br.groupLayer), _layers->CollisionMask(br.groupLayer));
}

// The order matters. Entering comes first so that the later passes see every body and collider.
// SyncBodies may move group members to objects of their own, which SyncColliders then walks, and
// joints come last because they need their bodies in the world.
void PhysicsWorld::SyncTransforms() {
    EnterPending();
    if (_layers->version() != _layersVersion) Refilter();
    SyncBodies();
    SyncColliders();
    if (_jointsDirty) SyncJoints();
}

void PhysicsWorld::SyncBodies() {
    const std::size_t count = _bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + physics_sync::kPrefetchAhead < count)
            physics_sync::Prefetch(_bodies[i + physics_sync::kPrefetchAhead].transform);
        BodyRecord& br = _bodies[i];
        if (!br.rigidbody || br.pending) continue;
        if (br.group >= 0) SyncGroup(br);
        const Transform& t = *br.transform;
        const std::uint64_t version = t.version();
        if (br.collider < 0) {
            if (version != br.version) {
                br.version = version;
                // Without a shape there is no offset, scale or layer to follow, only the pose.
                _backend->SetPose(br.object, BodyPose(*br.rigidbody));
            }
            continue;
        }
        ColliderRecord& r = _colliders[static_cast<std::size_t>(br.collider)];
        const std::uint64_t colliderVersion = r.transform == &t ? version : r.transform->version();
        // r.dirty first: a changed mesh may already be gone.
        bool reshape = r.dirty || (r.mesh && r.mesh->version != r.meshVersion);
        // A dirty collider may have a new centre, which changes the offset even though no
        // transform moved.
        if (version != br.version || colliderVersion != br.colliderVersion || r.dirty) {
            br.version = version;
            br.colliderVersion = r.version = colliderVersion;
            const Pose bodyPose = BodyPose(*br.rigidbody);
            // The usual case, a collider centred on the body's own object, needs no offset.
            const bool centred = r.transform == &t && r.collider->center() == glm::vec3(0.0f);
            br.offset = centred ? Pose{} : bodyPose.Inverse() * ColliderPose(*r.collider);
            if (const glm::vec3 scale = r.transform->lossyScale(); scale != r.scale) {
                r.scale = scale;
                reshape = true;
            }
            // Reached only after a change from outside: WriteBack stores the versions of its own
            // writes, so a body moved by the simulation alone is not set back to its transform.
            _backend->SetPose(br.object, centred ? bodyPose : bodyPose * br.offset);
        }
        // Comes after the scale check, since Reshape builds the shape from r.scale.
        if (reshape) Reshape(r, br.object);
        // Tested apart from the versions, so a layer change is noticed on an object that has not
        // moved.
        if (const int layer = LayerOf(r); layer != r.layer) {
            r.layer = layer;
            _backend->SetFilter(br.object, GroupOf(layer), _layers->CollisionMask(layer));
        }
    }
}

// Covers the colliders with a backend object of their own, which includes riders that could not
// join a group; those follow their body through their own transform's version.
void PhysicsWorld::SyncColliders() {
    // Nothing in this loop may attach or detach a collider, as that would change the list being
    // walked.
    for (int id : _staticColliders) {
        ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
        const std::uint64_t version = r.transform->version();
        bool reshape = r.dirty || (r.mesh && r.mesh->version != r.meshVersion);
        if (version != r.version || r.dirty) {
            r.version = version;
            if (const glm::vec3 scale = r.transform->lossyScale(); scale != r.scale) {
                r.scale = scale;
                reshape = true;
            }
            // Also reached through r.dirty alone, because a new centre moves the shape while the
            // transform stays still.
            _backend->SetPose(r.object, ColliderPose(*r.collider));
        }
        if (reshape) Reshape(r, r.object);
        if (const int layer = LayerOf(r); layer != r.layer) {
            r.layer = layer;
            _backend->SetFilter(r.object, GroupOf(layer), _layers->CollisionMask(layer));
        }
    }
}

}  // namespace engine
