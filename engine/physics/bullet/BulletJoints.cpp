#include "engine/physics/bullet/BulletImpl.h"

#include <algorithm>

namespace engine {

namespace {
// The middle axis of an XYZ rotation order cannot reach a quarter turn.
constexpr btScalar kMaxSwing1 = 1.5f;
// A chain passes its load from joint to joint: more solver passes than the contacts need, and a firmer
// pull back onto the anchor, keep ten segments from stretching.
constexpr int kJointIterations = 40;
constexpr btScalar kAnchorErp = 0.8f;
}  // namespace

int BulletWorld::AddJoint(int body, int connected, const JointDesc& d) {
    Impl& w = *_impl;
    btRigidBody* own = w.Get(body).body;
    btRigidBody* other = connected >= 0 ? w.Get(connected).body : &btTypedConstraint::getFixedBody();
    const btQuaternion frame = ToBt(d.frame);
    const btTransform onOwn = own->getCenterOfMassTransform().inverse() * btTransform(frame, ToBt(d.anchor));
    const btTransform onOther =
        (connected >= 0 ? other->getCenterOfMassTransform().inverse() : btTransform::getIdentity()) *
        btTransform(frame, ToBt(d.connectedAnchor));
    // The connected body is A, so the limits read as this body's turn relative to it.
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*other, *own, onOther, onOwn, RO_XYZ);
    constraint->setLinearLowerLimit(btVector3(0, 0, 0));
    constraint->setLinearUpperLimit(btVector3(0, 0, 0));
    for (int axis = 0; axis < 3; ++axis) constraint->setParam(BT_CONSTRAINT_STOP_ERP, kAnchorErp, axis);
    constraint->setOverrideNumSolverIterations(kJointIterations);
    const btScalar swing1 = std::min<btScalar>(d.swing1, kMaxSwing1);
    constraint->setAngularLowerLimit(btVector3(std::min(d.lowTwist, d.highTwist), -swing1, -d.swing2));
    constraint->setAngularUpperLimit(btVector3(std::max(d.lowTwist, d.highTwist), swing1, d.swing2));
    if (d.swingSpring > 0) {
        for (int axis : {4, 5}) {
            constraint->enableSpring(axis, true);
            constraint->setStiffness(axis, d.swingSpring);
            constraint->setDamping(axis, d.swingDamper);
            constraint->setEquilibriumPoint(axis, 0);
        }
    }
    w.world.addConstraint(constraint.get(), true);

    int handle;
    if (!w.freeJoints.empty()) {
        handle = w.freeJoints.back();
        w.freeJoints.pop_back();
    } else {
        handle = static_cast<int>(w.joints.size());
        w.joints.emplace_back();
    }
    BulletJoint& j = w.joints[static_cast<std::size_t>(handle)];
    j.constraint = std::move(constraint);
    j.body = body;
    j.connected = connected;
    j.projection = d.projection;
    j.projectionDistance = std::max(0.0f, d.projectionDistance);
    j.live = true;
    w.Get(body).joints.push_back(handle);
    if (connected >= 0) w.Get(connected).joints.push_back(handle);
    own->activate(true);
    if (connected >= 0 && w.Get(connected).type == BodyType::Dynamic) other->activate(true);
    return handle;
}

void BulletWorld::RemoveJoint(int joint) {
    Impl& w = *_impl;
    BulletJoint& j = w.joints[static_cast<std::size_t>(joint)];
    if (!j.live) return;
    w.world.removeConstraint(j.constraint.get());
    std::erase(w.Get(j.body).joints, joint);
    if (j.connected >= 0) std::erase(w.Get(j.connected).joints, joint);
    for (int body : {j.body, j.connected})
        if (body >= 0 && w.Get(body).type == BodyType::Dynamic) w.Get(body).object->activate(true);
    j = BulletJoint{};
    w.freeJoints.push_back(joint);
}

void BulletWorld::Impl::Project() {
    // In creation order, so a chain built from its top is pulled straight from the top down.
    for (BulletJoint& j : joints) {
        if (!j.live || !j.projection) continue;
        BulletObject& o = Get(j.body);
        if (o.type != BodyType::Dynamic || !o.body->isActive()) continue;
        j.constraint->calculateTransforms();
        const btVector3 gap =
            j.constraint->getCalculatedTransformB().getOrigin() - j.constraint->getCalculatedTransformA().getOrigin();
        const btScalar length = gap.length();
        if (length <= j.projectionDistance) continue;
        btTransform t = o.body->getWorldTransform();
        t.getOrigin() -= gap * ((length - j.projectionDistance) / length);
        o.body->setWorldTransform(t);
        o.body->setInterpolationWorldTransform(t);
        world.updateSingleAabb(o.body);
    }
}

}  // namespace engine
