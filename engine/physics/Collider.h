#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A collider's shape in its own space, before its transform's scale. The transform scales it the way
// artists expect: a sphere's radius by the largest axis scale, a capsule's radius by the larger of its
// two cross axes and its height by its own axis, a box and a mesh per axis.
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box, Mesh };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;         // sphere, capsule
    float height = 2.0f;         // capsule, end to end (never less than twice the radius)
    int direction = 1;           // capsule axis: 0 X, 1 Y, 2 Z
    glm::vec3 size{1.0f};        // box, full edge lengths
    const Mesh* mesh = nullptr;  // mesh; owned by the MeshCollider
};

// Base of the physics volumes on a GameObject. A collider is in the world while it is enabled and its
// object is active: it enters in OnEnable (taking its place at the next step or query) and leaves in
// OnDisable, ending its contacts without reports. It is on its object's layer.
//
// A collider moves with the nearest Rigidbody on its object or a parent, when that body has no other
// collider yet (one collider per body: the first to enter the world gives the body its shape). Any
// other collider is a static one that follows its own transform when game code moves it (a trigger on
// a tooth that moves with the jaw); one under a dynamic body follows it a step behind. Triggers riding
// on a body (other than its own shape) are held together as one physics object that follows the body,
// so a body carrying a thousand of them moves as one; each still reports and is found as itself.
class Collider : public Component {
public:
    bool isTrigger() const { return _isTrigger; }
    // A trigger reports contacts and pushes nothing.
    void SetIsTrigger(bool trigger);
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // World-space box around the collider as it is now; empty while it is not in the world.
    Bounds bounds() const;
    // The body this collider gives its shape to, if any.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this after a size change; the world picks it up at its next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    int _id = -1;  // record in _world while registered
    bool _isTrigger = false;
    glm::vec3 _center{0.0f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape shape() const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }  // 0 X, 1 Y, 2 Z
    void SetDirection(int axis);
    ColliderShape shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return _size; }
    void SetSize(const glm::vec3& size);
    ColliderShape shape() const override;

private:
    glm::vec3 _size{1.0f};
};

// Triangles of a Mesh. Against another mesh it detects nothing: pair it with convex colliders. Editing the
// mesh's arrays and calling Mesh::MarkChanged rebuilds the collider at the next step.
class MeshCollider : public Collider {
public:
    const MeshPtr& sharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh);
    ColliderShape shape() const override;

private:
    MeshPtr _mesh;
};

}  // namespace engine
