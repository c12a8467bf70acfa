#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent. The world matrix is cached and rebuilt lazily:
// a change marks the whole subtree dirty. Axes follow the left-handed convention of the scene:
// forward is +Z, right is +X, up is +Y.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_owner; }

    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

    Transform* parent() const { return _parent; }
    // worldPositionStays keeps the world pose (the local values are recomputed); otherwise the local
    // values are kept and the object moves with its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children.at(static_cast<std::size_t>(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* Find(const char* childName) const;  // direct children only
    bool IsChildOf(const Transform& other) const;  // true for itself too

    // Changes when this transform or one above it changed since the pose was last read (several changes
    // in between may show as one); lets caches (physics, render) skip objects that did not move.
    std::uint64_t version() const;
    // Changes only when this transform's own position, rotation, scale or parent was set: a move of an
    // ancestor leaves it as it is (a trigger riding on a body stays where it was on that body).
    std::uint64_t localVersion() const { return _localVersion; }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void MarkChanged();  // its own values changed: the local version, then MarkDirty
    void DetachFromParent();

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // World matrix and rotation, rebuilt together when a change above or here marked them dirty.
    mutable glm::mat4 _world{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _dirty = true;
    std::uint64_t _localVersion = 1;
    std::uint64_t _version = 1;
};

}  // namespace engine
