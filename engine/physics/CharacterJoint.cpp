/*
 * Holds a joint's settings and tells the PhysicsWorld about them; the joint itself lives in the
 * world's record, found through _id. Awake creates that record, enabling and disabling switch it,
 * and OnDestroy removes it. Each setter here stores its value and then calls Changed, even when
 * the value is the same as before.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void CharacterJoint::Awake() {
    _world = &scene().System<PhysicsWorld>();
    _id = _world->AddJoint(*this);
}

void CharacterJoint::OnEnable() {
    if (_world) _world->EnableJoint(*this, true);
}

void CharacterJoint::OnDisable() {
    if (_world) _world->EnableJoint(*this, false);
}

void CharacterJoint::OnDestroy() {
    // The record is removed while _id is still valid. Clearing _world afterwards turns later
    // setter calls into plain stores.
    if (_world) _world->RemoveJoint(*this);
    _world = nullptr;
    _id = -1;
}

// Before Awake there is no world to tell, so settings made then are just kept in the fields.
void CharacterJoint::Changed() {
    if (_world) _world->JointChanged(*this);
}

bool CharacterJoint::isBuilt() const {
    if (!_world) return false;
    _world->SyncTransforms();
    // The _world check above also guards this index, since _id is -1 whenever _world is null. A
    // negative handle means not built.
    return _world->_joints[static_cast<std::size_t>(_id)].handle >= 0;
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    Changed();
}
void CharacterJoint::SetAnchor(const glm::vec3& anchor) {
    _anchor = anchor;
    Changed();
}
void CharacterJoint::SetConnectedAnchor(const glm::vec3& anchor) {
    _connectedAnchor = anchor;
    Changed();
}
void CharacterJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
    Changed();
}
void CharacterJoint::SetAxis(const glm::vec3& axis) {
    _axis = axis;
    Changed();
}
void CharacterJoint::SetSwingAxis(const glm::vec3& axis) {
    _swingAxis = axis;
    Changed();
}
void CharacterJoint::SetSwingLimitSpring(const SoftJointLimitSpring& spring) {
    _swingLimitSpring = spring;
    Changed();
}
void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
    _lowTwistLimit = limit;
    Changed();
}
void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
    _highTwistLimit = limit;
    Changed();
}
void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    _swing1Limit = limit;
    Changed();
}
void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    _swing2Limit = limit;
    Changed();
}
void CharacterJoint::SetEnableProjection(bool enable) {
    _enableProjection = enable;
    Changed();
}
void CharacterJoint::SetProjectionDistance(float distance) {
    _projectionDistance = distance;
    Changed();
}

}  // namespace engine
