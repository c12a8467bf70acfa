// PhysicsWorld's joints: built once both bodies are in the world, from the poses they have then, and
// dropped (to be built again) when either body leaves.
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// X along the twist axis, Y along the swing axis made square to it.
glm::quat JointFrame(glm::vec3 twist, const glm::vec3& swing) {
    // A twist axis too short to normalize falls back to X, which keeps NaNs out of the frame.
    twist = glm::length(twist) > 1e-6f ? glm::normalize(twist) : glm::vec3(1, 0, 0);
    glm::vec3 z = glm::cross(twist, swing);
    // The swing axis is parallel to the twist or zero, so any perpendicular will do. Y serves
    // unless the twist itself runs close to Y: a twist of (0, 1, 0) is crossed with X and gives z
    // = (0, 0, -1).
    if (glm::length(z) < 1e-6f)
        z = glm::cross(twist, std::abs(twist.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    z = glm::normalize(z);
    // Crossing z with the twist drops the part of the swing that leans along it and keeps the
    // frame right-handed, as quat_cast needs. Twist (1, 0, 0) and swing (1, 1, 0) give z = (0, 0,
    // 1) and y = (0, 1, 0).
    return glm::quat_cast(glm::mat3(twist, glm::cross(z, twist), z));
}

}  // namespace

// The record starts disabled, so SyncJoints passes it over until EnableJoint. The id is returned
// for the joint to keep.
int PhysicsWorld::AddJoint(CharacterJoint& joint) {
    const int id = TakeSlot(_joints, _freeJoints);
    _joints[static_cast<std::size_t>(id)] = JointRecord{&joint};
    return id;
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
    JointRecord& j = _joints[static_cast<std::size_t>(joint._id)];
    // The handle is stored only in this record, so the backend joint has to go before the record
    // is cleared.
    if (j.handle >= 0) _backend->RemoveJoint(j.handle);
    j = JointRecord{};
    _freeJoints.push_back(joint._id);
}

// Switching off takes effect at once; switching on only marks the joint, which is built at the
// next sync when its bodies can be looked up.
void PhysicsWorld::EnableJoint(CharacterJoint& joint, bool enabled) {
    JointRecord& j = _joints[static_cast<std::size_t>(joint._id)];
    j.enabled = enabled;
    if (!enabled && j.handle >= 0) {
        _backend->RemoveJoint(j.handle);
        j.handle = -1;
    }
    j.dirty = enabled;
    _jointsDirty |= enabled;
}

// A disabled joint needs no mark, since EnableJoint sets one. An enabled one keeps holding with
// its old settings until BuildJoint replaces it.
void PhysicsWorld::JointChanged(CharacterJoint& joint) {
    JointRecord& j = _joints[static_cast<std::size_t>(joint._id)];
    j.dirty = j.enabled;
    _jointsDirty |= j.enabled;
}

// Has to run while the body is still in the backend. The handle test matters because a dropped
// joint keeps its old body ids, and those slots may since have gone to other bodies.
void PhysicsWorld::DropJoints(int body) {
    for (JointRecord& j : _joints)
        if (j.handle >= 0 && (j.body == body || j.connected == body)) {
            _backend->RemoveJoint(j.handle);
            j.handle = -1;
            j.dirty = true;  // rebuilt when both bodies are back
            _jointsDirty = true;
        }
}

void PhysicsWorld::SyncJoints() {
    _jointsDirty = false;
    for (JointRecord& j : _joints) {
        if (!j.joint || !j.enabled || !j.dirty) continue;
        BuildJoint(j);
        // The flag stays up while a joint waits, so each sync tries again until its bodies have
        // entered.
        _jointsDirty |= j.dirty;  // still waiting for a body
    }
}

void PhysicsWorld::BuildJoint(JointRecord& j) {
    const CharacterJoint& joint = *j.joint;
    if (j.handle >= 0) {
        _backend->RemoveJoint(j.handle);
        j.handle = -1;
    }
    const Rigidbody* own = joint.gameObject().GetComponent<Rigidbody>();
    const Rigidbody* other = joint.connectedBody();
    if (!own || own == other) {
        std::fprintf(stderr, "physics: joint on '%s' %s; it holds nothing\n", joint.gameObject().name().c_str(),
                     own ? "is connected to its own body" : "has no Rigidbody on its object");
        // Cleared although nothing was built, or the message would be printed again at every sync.
        // JointChanged or enabling the joint again gives it another try.
        j.dirty = false;
        return;
    }
    const int ownHandle = HandleOf(*own);
    const int otherHandle = other ? HandleOf(*other) : -1;
    // Leaves `dirty` set, which is what makes SyncJoints retry.
    if (ownHandle < 0 || (other && otherHandle < 0)) return;  // a body is not in the world yet
    const Transform& t = joint.transform();
    JointDesc d;
    d.anchor = t.TransformPoint(joint.anchor());
    // The anchor was just brought to world space. A connected anchor is in the other body's space
    // and is transformed by it; with no other body it is passed on as it is.
    d.connectedAnchor = joint.autoConfigureConnectedAnchor() ? d.anchor
                        : other ? other->transform().TransformPoint(joint.connectedAnchor())
                                : joint.connectedAnchor();
    d.frame = JointFrame(t.TransformDirection(joint.axis()), t.TransformDirection(joint.swingAxis()));
    // Limits are given in degrees. Twist limits keep their sign, while swing limits are taken by
    // size: -40 and 40 both become about 0.698.
    d.lowTwist = glm::radians(joint.lowTwistLimit().limit);
    d.highTwist = glm::radians(joint.highTwistLimit().limit);
    d.swing1 = glm::radians(std::abs(joint.swing1Limit().limit));
    d.swing2 = glm::radians(std::abs(joint.swing2Limit().limit));
    d.swingSpring = joint.swingLimitSpring().spring;
    d.swingDamper = joint.swingLimitSpring().damper;
    d.projection = joint.enableProjection();
    d.projectionDistance = joint.projectionDistance();
    j.handle = _backend->AddJoint(ownHandle, otherHandle, d);
    // DropJoints finds the joint by these ids when either body leaves.
    j.body = own->_id;
    j.connected = other ? other->_id : -1;
    j.dirty = false;
}

}  // namespace engine
