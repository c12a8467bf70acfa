#include "engine/physics/bullet/BulletAllocator.h"
#include "engine/physics/bullet/BulletImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Our objects are centimetres across; Bullet's default sleeping speeds (0.8 units/s) would put a slowly
// swinging rope to sleep.
constexpr btScalar kLinearSleepSpeed = 0.02f;
constexpr btScalar kAngularSleepSpeed = 0.05f;
constexpr float kMinMass = 1e-4f;
constexpr btScalar kVelocityPrediction = 1.0f;

btScalar DampingFromDrag(float drag) { return static_cast<btScalar>(1.0 - std::exp(-std::max(0.0f, drag))); }

}  // namespace

BulletWorld::Impl::Impl() {
    // Bullet reads these two as process-wide settings; every world uses the same value.
    gDbvtMargin = kBoundsPadding;
    gContactBreakingThreshold = kBoundsPadding;
    world.setForceUpdateAllAabbs(false);
    // A moving object's box in the pair tree reaches half its size ahead in the direction it moves, so
    // a falling fragment is re-inserted every few steps instead of every step (about 15% of a step
    // with 300 of them falling).
    broadphase.setVelocityPrediction(kVelocityPrediction);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    awake.reserve(4096);  // a mouthful of fragments knocked off and frozen, without growing in play
    world.setGravity(btVector3(0, -9.81f, 0));
    queryObject.setCollisionShape(&querySphere);
    SizePairCache();
}

void BulletWorld::Impl::SizePairCache() {
    // Bullet's pair cache grows its hash table as pairs first appear, which would allocate in the middle
    // of play the first time the drill touches more fragments than ever before. A moment of 33 spheres
    // on one spot (528 pairs, more than a mouthful of contacts) sizes it and the manifold list once;
    // they are gone before anything else comes in.
    constexpr int kSpheres = 33;
    btSphereShape shape(1.0f);
    std::vector<btCollisionObject> spheres(kSpheres);
    for (btCollisionObject& o : spheres) {
        o.setCollisionShape(&shape);
        world.addCollisionObject(&o, -1, -1);
    }
    world.performDiscreteCollisionDetection();
    for (btCollisionObject& o : spheres) world.removeCollisionObject(&o);
}

BulletWorld::Impl::~Impl() {
    // Constraints and objects leave the world before their memory goes.
    for (BulletJoint& j : joints)
        if (j.live) world.removeConstraint(j.constraint.get());
    for (BulletObject& o : objects)
        if (o.live) RemoveFromWorld(o);
}

void BulletWorld::Impl::AddToWorld(BulletObject& o) {
    btCollisionObject* co = o.object.get();
    if (o.body)
        world.addRigidBody(o.body, o.group, o.mask);
    else
        world.addCollisionObject(co, o.group, o.mask);
    // Static and kinematic objects are awake for their first step, so that Bullet tests them against
    // everything they overlap, then sleep until moved: two sleeping objects keep their contacts
    // without Bullet testing them again, and sleeping ones are not re-bounded each step.
    if (o.type == BodyType::Dynamic)
        co->activate(true);
    else
        MarkMoved(co->getUserIndex3());
}

void BulletWorld::Impl::RemoveFromWorld(BulletObject& o) {
    if (o.body)
        world.removeRigidBody(o.body);
    else
        world.removeCollisionObject(o.object.get());
}

void BulletWorld::Impl::ApplyBodyType(BulletObject& o) {
    btRigidBody* b = o.body;
    int flags =
        b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    const btVector3 zero(0, 0, 0);
    if (o.type == BodyType::Kinematic) {
        b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setMassProps(0, zero);
        b->setGravity(zero);
    } else {
        b->setCollisionFlags(flags);
        const btScalar mass = std::max(kMinMass, o.params.mass);
        b->setMassProps(mass, Inertia(o, mass));
        if (o.params.useGravity) {
            b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(world.getGravity());
        } else {
            b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(zero);
        }
    }
    b->updateInertiaTensor();
    b->setDamping(DampingFromDrag(o.params.drag), DampingFromDrag(o.params.angularDrag));
    b->setSleepingThresholds(kLinearSleepSpeed, kAngularSleepSpeed);
}

bool MovedPairDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
    return a->isActive() || b->isActive() || world.MovedThisStep(*a) || world.MovedThisStep(*b);
}

void BulletWorld::Impl::MarkMoved(int handle) {
    BulletObject& o = Get(handle);
    o.movedStep = step;
    // A static or kinematic trigger pushes nothing, so Bullet needs no velocity for it: it stays asleep,
    // which spares Bullet deriving one each step (the bulk of a step while a face full of plaque bobs),
    // and the dispatcher still tests its pairs in the step it was moved for. The same goes for a
    // kinematic body without a collider (a frozen fragment riding on the face).
    if (o.type != BodyType::Dynamic && (!o.shape || !o.object->hasContactResponse()) && o.joints.empty()) {
        if (!o.awakeListed) o.object->forceActivationState(ISLAND_SLEEPING);
        return;
    }
    o.object->activate(true);
    if (!o.awakeListed) {
        o.awakeListed = true;
        awake.push_back(handle);
    }
    // A kinematic anchor drags its chain: wake what hangs on it, since joints do not wake islands.
    for (int j : o.joints) {
        const BulletJoint& joint = joints[static_cast<std::size_t>(j)];
        const int other = joint.body == handle ? joint.connected : joint.body;
        if (other >= 0 && Get(other).type == BodyType::Dynamic) Get(other).object->activate(true);
    }
}

void BulletWorld::Impl::SleepUnmoved() {
    std::size_t kept = 0;
    for (int handle : awake) {
        BulletObject& o = Get(handle);
        // Awake through the step after its last move too, so that a kinematic body's derived velocity
        // is back to zero when it falls asleep.
        if (o.type != BodyType::Dynamic && o.movedStep >= step) {
            awake[kept++] = handle;
            continue;
        }
        o.awakeListed = false;
        if (o.type != BodyType::Dynamic) o.object->forceActivationState(ISLAND_SLEEPING);
    }
    awake.resize(kept);
}

namespace {
std::unique_ptr<BulletWorld::Impl> MakeImpl() {
    InstallBulletAllocator();  // before the world's first allocation
    return std::make_unique<BulletWorld::Impl>();
}
}  // namespace

BulletWorld::BulletWorld() : _impl(MakeImpl()) {}
BulletWorld::~BulletWorld() = default;

void BulletWorld::SetGravity(const glm::vec3& g) {
    _impl->world.setGravity(ToBt(g));
    // Bullet only tells awake bodies; sleeping ones would wake up with the old gravity.
    for (BulletObject& o : _impl->objects)
        if (o.live && o.type == BodyType::Dynamic && o.params.useGravity) o.body->setGravity(ToBt(g));
}

glm::vec3 BulletWorld::gravity() const { return ToGlm(_impl->world.getGravity()); }

void BulletWorld::SetSolverIterations(int iterations) {
    _impl->world.getSolverInfo().m_numIterations = std::max(1, iterations);
}

int BulletWorld::solverIterations() const { return _impl->world.getSolverInfo().m_numIterations; }

int BulletWorld::Add(const ObjectDesc& d) {
    Impl& w = *_impl;
    int handle;
    if (!w.freeObjects.empty()) {
        handle = w.freeObjects.back();
        w.freeObjects.pop_back();
    } else {
        handle = static_cast<int>(w.objects.size());
        w.objects.emplace_back();
    }
    BulletObject& o = w.Get(handle);
    o.live = true;
    o.type = d.type;
    o.params = d.body;
    o.group = static_cast<int>(d.group);
    o.mask = static_cast<int>(d.mask);
    o.tag = d.tag;
    if (d.isGroup) {
        o.type = BodyType::Static;
        o.compound = std::make_unique<btCompoundShape>(true, 0);
        w.groups.push_back(handle);
    } else if (d.shape) {
        o.shape = w.MakeShape(o, *d.shape);
        if (o.shape) w.ResizeShape(o, *d.shape, d.scale);
    }
    btCollisionShape* shape = w.ShapeOf(o, handle);
    if (o.type == BodyType::Static) {
        o.object = std::make_unique<btCollisionObject>();
        o.object->setCollisionShape(shape);
        o.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        auto body = std::make_unique<btRigidBody>(info);
        o.body = body.get();
        o.object = std::move(body);
    }
    btCollisionObject* co = o.object.get();
    const btTransform t = ToBt(d.pose);
    co->setWorldTransform(t);
    co->setInterpolationWorldTransform(t);
    co->setUserIndex(d.isGroup ? Impl::kGroupUserId : d.userId);
    co->setUserIndex2(d.ownerId);
    co->setUserIndex3(handle);
    if (d.trigger) co->setCollisionFlags(co->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (o.body) w.ApplyBodyType(o);
    w.AddToWorld(o);
    if (o.type == BodyType::Dynamic) {
        o.body->setLinearVelocity(ToBt(d.velocity));
        o.body->setAngularVelocity(ToBt(d.angularVelocity));
    }
    return handle;
}

void BulletWorld::Remove(int handle) {
    Impl& w = *_impl;
    BulletObject& o = w.Get(handle);
    while (!o.joints.empty()) RemoveJoint(o.joints.back());
    w.RemoveFromWorld(o);
    if (o.awakeListed) std::erase(w.awake, handle);
    if (o.groupStale) std::erase(w.staleGroups, handle);
    if (o.compound) std::erase(w.groups, handle);
    MeshEntry* mesh = o.mesh;
    o = BulletObject{};
    if (mesh) w.ReleaseMesh(mesh);
    w.freeObjects.push_back(handle);
}

void BulletWorld::SetPose(int handle, const Pose& pose) {
    BulletObject& o = _impl->Get(handle);
    btCollisionObject* co = o.object.get();
    const btTransform t = ToBt(pose);
    if (co->getWorldTransform() == t) return;
    co->setWorldTransform(t);
    if (o.type == BodyType::Dynamic) {
        co->setInterpolationWorldTransform(t);
        co->activate(true);
    } else {
        _impl->MarkMoved(handle);
    }
    // A parked box stays where it is, wherever its body goes.
    if (o.shape || o.compound) _impl->world.updateSingleAabb(co);
}

Pose BulletWorld::GetPose(int handle) const { return ToPose(_impl->Get(handle).object->getWorldTransform()); }

void BulletWorld::SetShape(int handle, const ColliderShape* shape, const glm::vec3& scale) {
    Impl& w = *_impl;
    BulletObject& o = w.Get(handle);
    btCollisionObject* co = o.object.get();
    const bool sameKind = shape && o.shape && o.kind == shape->kind &&
                          (shape->kind != ColliderShape::Kind::Capsule || o.direction == shape->direction) &&
                          (shape->kind != ColliderShape::Kind::Mesh ||
                           (o.mesh->mesh == shape->mesh && o.mesh->version == shape->mesh->version));
    bool cleanPairs;
    if (sameKind) {
        cleanPairs = w.ResizeShape(o, *shape, scale);
    } else {
        // A new shape object: the pairs' collision algorithms were made for the old one.
        MeshEntry* oldMesh = o.mesh;
        o.mesh = nullptr;
        std::unique_ptr<btCollisionShape> old = std::move(o.shape);
        o.shape = shape ? w.MakeShape(o, *shape) : nullptr;
        if (o.shape) w.ResizeShape(o, *shape, scale);
        co->setCollisionShape(w.ShapeOf(o, handle));
        old.reset();
        if (oldMesh) w.ReleaseMesh(oldMesh);
        cleanPairs = true;
    }
    if (o.type == BodyType::Dynamic) {
        const btScalar mass = std::max(kMinMass, o.params.mass);
        o.body->setMassProps(mass, w.Inertia(o, mass));
        o.body->updateInertiaTensor();
        co->activate(true);
    } else {
        w.MarkMoved(handle);
    }
    w.world.updateSingleAabb(co);
    // After a shrink the old contact points would still read as overlapping.
    if (cleanPairs && co->getBroadphaseHandle())
        w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(co->getBroadphaseHandle(), &w.dispatcher);
}

void BulletWorld::SetContact(int handle, int userId, bool trigger) {
    btCollisionObject* co = _impl->Get(handle).object.get();
    co->setUserIndex(userId);
    const int flags = co->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    co->setCollisionFlags(trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
}

void BulletWorld::SetFilter(int handle, std::uint32_t group, std::uint32_t mask) {
    BulletObject& o = _impl->Get(handle);
    if (o.group == static_cast<int>(group) && o.mask == static_cast<int>(mask)) return;
    // Re-adding drops the pairs the new filter no longer allows.
    _impl->RemoveFromWorld(o);
    o.group = static_cast<int>(group);
    o.mask = static_cast<int>(mask);
    _impl->AddToWorld(o);
}

Bounds BulletWorld::GetBounds(int handle) const {
    const btCollisionObject* co = _impl->Get(handle).object.get();
    btVector3 lo, hi;
    co->getCollisionShape()->getAabb(co->getWorldTransform(), lo, hi);
    return {ToGlm(lo), ToGlm(hi)};
}

void BulletWorld::SetBodyType(int handle, BodyType type) {
    Impl& w = *_impl;
    BulletObject& o = w.Get(handle);
    if (o.type == type || !o.body) return;
    const bool toKinematic = type == BodyType::Kinematic;
    // A body becoming dynamic has to be taken out and put back: Bullet fixes a body's role when it is
    // added. Stopping one in place is enough, which spares the broadphase a new proxy (an allocation).
    if (!toKinematic) w.RemoveFromWorld(o);
    o.type = type;
    const btVector3 zero(0, 0, 0);
    o.body->setLinearVelocity(zero);
    o.body->setAngularVelocity(zero);
    o.body->clearForces();
    o.body->setInterpolationWorldTransform(o.body->getWorldTransform());
    o.body->setInterpolationLinearVelocity(zero);
    o.body->setInterpolationAngularVelocity(zero);
    w.ApplyBodyType(o);
    if (toKinematic)
        w.MarkMoved(handle);
    else
        w.AddToWorld(o);
}

void BulletWorld::SetBodyParams(int handle, const BodyParams& params) {
    BulletObject& o = _impl->Get(handle);
    o.params = params;
    if (!o.body) return;
    if (o.type == BodyType::Dynamic) {
        _impl->ApplyBodyType(o);
        o.body->activate(true);
    } else {
        o.body->setDamping(DampingFromDrag(params.drag), DampingFromDrag(params.angularDrag));
    }
}

glm::vec3 BulletWorld::GetVelocity(int handle) const {
    const BulletObject& o = _impl->Get(handle);
    return o.body ? ToGlm(o.body->getLinearVelocity()) : glm::vec3(0.0f);
}

glm::vec3 BulletWorld::GetAngularVelocity(int handle) const {
    const BulletObject& o = _impl->Get(handle);
    return o.body ? ToGlm(o.body->getAngularVelocity()) : glm::vec3(0.0f);
}

namespace {
btRigidBody* DynamicBody(BulletWorld::Impl& w, int handle) {
    BulletObject& o = w.Get(handle);
    if (o.type != BodyType::Dynamic) return nullptr;
    o.body->activate(true);
    return o.body;
}
}  // namespace

void BulletWorld::SetVelocity(int handle, const glm::vec3& v) {
    if (btRigidBody* b = DynamicBody(*_impl, handle)) b->setLinearVelocity(ToBt(v));
}
void BulletWorld::SetAngularVelocity(int handle, const glm::vec3& w) {
    if (btRigidBody* b = DynamicBody(*_impl, handle)) b->setAngularVelocity(ToBt(w));
}
void BulletWorld::ApplyForce(int handle, const glm::vec3& force) {
    if (btRigidBody* b = DynamicBody(*_impl, handle)) b->applyCentralForce(ToBt(force));
}
void BulletWorld::ApplyImpulse(int handle, const glm::vec3& impulse) {
    if (btRigidBody* b = DynamicBody(*_impl, handle)) b->applyCentralImpulse(ToBt(impulse));
}
void BulletWorld::ApplyTorque(int handle, const glm::vec3& torque) {
    if (btRigidBody* b = DynamicBody(*_impl, handle)) b->applyTorque(ToBt(torque));
}
void BulletWorld::ApplyTorqueImpulse(int handle, const glm::vec3& impulse) {
    if (btRigidBody* b = DynamicBody(*_impl, handle)) b->applyTorqueImpulse(ToBt(impulse));
}
void BulletWorld::ApplyAngularAcceleration(int handle, const glm::vec3& acceleration) {
    if (btRigidBody* b = DynamicBody(*_impl, handle)) {
        const btMatrix3x3& inverseInertia = b->getInvInertiaTensorWorld();
        if (inverseInertia.determinant() != 0) b->applyTorque(inverseInertia.inverse() * ToBt(acceleration));
    }
}

bool BulletWorld::IsSleeping(int handle) const { return !_impl->Get(handle).object->isActive(); }

void BulletWorld::WakeUp(int handle) {
    BulletObject& o = _impl->Get(handle);
    if (o.type == BodyType::Dynamic)
        o.object->activate(true);
    else
        _impl->MarkMoved(handle);
}

void BulletWorld::Step(float dt) {
    Impl& w = *_impl;
    w.RefreshGroups();
    w.world.stepSimulation(dt, 0, dt);
    w.Project();
    w.SleepUnmoved();
    ++w.step;
}

void BulletWorld::CollectAwakeDynamics(std::vector<int>& tags) const {
    const btAlignedObjectArray<btRigidBody*>& bodies = _impl->world.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i)
        if (bodies[i]->isActive()) tags.push_back(_impl->Get(bodies[i]->getUserIndex3()).tag);
}

void BulletWorld::CollectTriggerOverlaps(std::vector<std::uint64_t>& keys) const {
    btCollisionDispatcher& dispatcher = _impl->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        if (!_impl->Reported(*a) || !_impl->Reported(*b)) continue;
        // A manifold keeps points slightly apart too; only real overlap counts. A group's points name
        // the child they are on (one child per manifold).
        int touching = -1;
        for (int p = 0; p < points && touching < 0; ++p)
            if (m->getContactPoint(p).getDistance() <= 0) touching = p;
        if (touching < 0) continue;
        const btManifoldPoint& point = m->getContactPoint(touching);
        int ia = _impl->ReportedId(*a, point.m_index0), ib = _impl->ReportedId(*b, point.m_index1);
        if (ia < 0 || ib < 0) continue;
        if (ia > ib) std::swap(ia, ib);
        keys.push_back(static_cast<std::uint64_t>(ia) << 32 | static_cast<std::uint32_t>(ib));
    }
}

}  // namespace engine
