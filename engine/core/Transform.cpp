/*
 * Keeps each node's pose relative to its parent and works out the world pose when someone reads
 * it. Setters store local values and mark the node and its subtree dirty; a read through
 * localToWorldMatrix climbs to the nearest clean ancestor and rebuilds the caches on the way back
 * down. World-space setters convert into the parent's space and then go through the local ones.
 * The parent pointer and the parent's child list describe the same link, so both change together.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

void Transform::MarkDirty() {
    ++_version;
    // A dirty transform has only dirty descendants: reading any of them would have cleaned it. So they
    // are marked (and their versions bumped) already, since anyone last looked.
    if (_dirty) return;
    _dirty = true;
    for (Transform* c : _children) c->MarkDirty();
}

void Transform::MarkChanged() {
    ++_localVersion;
    MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    // Kept at unit length, because the matrix and the inverse rotations built from it assume that.
    _localRotation = glm::normalize(r);
    MarkChanged();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    MarkChanged();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }
// Derived from the quaternion, so the angles may differ from those set: 270 degrees about z reads
// back as about -90.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        // Translation x rotation x scale, written out: the rotation's columns scaled, the position last.
        const glm::mat3 r = glm::mat3_cast(_localRotation);
        glm::mat4 local(1.0f);
        local[0] = glm::vec4(r[0] * _localScale.x, 0.0f);
        local[1] = glm::vec4(r[1] * _localScale.y, 0.0f);
        local[2] = glm::vec4(r[2] * _localScale.z, 0.0f);
        local[3] = glm::vec4(_localPosition, 1.0f);
        // Reading the parent cleans it first, which keeps the rule MarkDirty relies on: no clean
        // node below a dirty one.
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _dirty = false;
    }
    return _world;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    localToWorldMatrix();  // brings the cached rotation up to date
    return _worldRotation;
}

// Multiplies axis by axis and ignores rotations, so it is an approximation when a rotated node
// sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent) s *= p->_localScale;
    return s;
}

void Transform::SetPosition(const glm::vec3& p) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(_parent ? glm::vec3(glm::inverse(_parent->localToWorldMatrix()) * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& r) {
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetRotation(r);
    SetPosition(p);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}

// Unlinks without touching the caches or versions; SetParent calls MarkChanged afterwards.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before detaching, while the old parent chain still contributes
    // to it.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            _localPosition = glm::vec3(glm::inverse(parent->localToWorldMatrix()) * glm::vec4(worldPos, 1.0f));
            _localRotation = glm::normalize(glm::inverse(parent->rotation()) * worldRot);
            const glm::vec3 ps = parent->lossyScale();
            // A world scale of 6 under a parent scale of 3 becomes 2; an axis where the parent's
            // scale is 0 gets 0 instead of a division by zero.
            _localScale = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                                    ps.z != 0 ? worldScale.z / ps.z : 0.0f);
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
    }
    MarkChanged();
    // A root has no parent to switch it off, so it counts as having an active one.
    gameObject().UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index refers to the list without this node: moving A to 5
    // in A, B, C clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(const char* childName) const {
    for (Transform* c : _children)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

std::uint64_t Transform::version() const { return _version; }

}  // namespace engine
