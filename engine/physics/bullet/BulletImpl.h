#pragma once

// Bullet's side of BulletWorld, shared by the backend's .cpp files only.

#include "engine/physics/bullet/BulletConvert.h"
#include "engine/physics/bullet/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

// Triangles of one version of a Mesh, shared by every collider using it; each collider scales it with
// its own btScaledBvhTriangleMeshShape, so a scale change never rebuilds the tree.
struct MeshEntry {
    const Mesh* mesh = nullptr;
    std::uint64_t version = 0;
    int users = 0;
    btVector3 halfSize{0, 0, 0};  // of the box around the origin that holds every vertex
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;  // null when the mesh is unusable
};

// The shape of a body without a collider (a peeled fragment falls without one). Bullet still keeps a
// box for it in the pair tree and updates it every step while the body moves; this shape parks that box
// at a fixed spot of its own, far from everything else, so the tree never has to move it or search
// around it (a quarter of a step with 300 such fragments falling).
struct ParkedShape : btEmptyShape {
    explicit ParkedShape(int slot)
        : spot(1e6f + 10.0f * static_cast<btScalar>(slot % 1024), 1e6f + 10.0f * static_cast<btScalar>(slot / 1024),
               1e6f) {}
    void getAabb(const btTransform&, btVector3& aabbMin, btVector3& aabbMax) const override {
        aabbMin = aabbMax = spot;
    }
    btVector3 spot;
};

// One collider's shape, with what resizing it needs.
struct ShapeSlot {
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape::Kind kind = ColliderShape::Kind::Sphere;
    int direction = 1;
    MeshEntry* mesh = nullptr;
    btVector3 extents{0, 0, 0};  // half size of the shape's bounds, to notice a shrink
};

// A shape of a group, reported as a collider of its own.
struct GroupChild : ShapeSlot {
    int userId = -1;
};

struct BulletObject : ShapeSlot {
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody unless the type is Static
    btRigidBody* body = nullptr;
    // `shape` null: no collider's shape, `parked` stands in (or, for a group, `compound`).
    std::unique_ptr<ParkedShape> parked;
    std::unique_ptr<btCompoundShape> compound;  // a group's, holding its children's shapes in their order
    std::vector<GroupChild> children;
    bool groupStale = false;  // a child was added, moved or removed since its bounds were last updated
    BodyType type = BodyType::Static;
    BodyParams params;
    int group = 0;
    int mask = 0;
    int tag = -1;
    std::int64_t movedStep = -1;  // last step before which it was moved
    bool awakeListed = false;
    std::vector<int> joints;
    bool live = false;
};

struct BulletJoint {
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    int body = -1;
    int connected = -1;
    bool projection = false;
    float projectionDistance = 0.1f;
    bool live = false;
};

// Pairs pass when each side's layer accepts the other's, and never between objects of one owner
// (a body and the colliders riding on it).
struct OwnerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const int owner = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
        return owner < 0 || owner != static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
    }
};

// Bullet skips a pair when both objects sleep. A moved trigger that nothing pushes stays asleep (see
// MarkMoved), so a pair is also tested in a step before which either side was moved.
struct MovedPairDispatcher : btCollisionDispatcher {
    MovedPairDispatcher(btCollisionConfiguration* configuration, const BulletWorld::Impl& world)
        : btCollisionDispatcher(configuration), world(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    const BulletWorld::Impl& world;
};

struct BulletWorld::Impl {
    Impl();
    ~Impl();

    BulletObject& Get(int handle) { return objects[static_cast<std::size_t>(handle)]; }
    const BulletObject& Get(int handle) const { return objects[static_cast<std::size_t>(handle)]; }
    btCollisionShape* ShapeOf(BulletObject& o, int handle) {
        if (o.shape) return o.shape.get();
        if (o.compound) return o.compound.get();
        if (!o.parked) o.parked = std::make_unique<ParkedShape>(handle);
        return o.parked.get();
    }

    void AddToWorld(BulletObject& o);
    void RemoveFromWorld(BulletObject& o);
    void ApplyBodyType(BulletObject& o);  // mass, flags and gravity for o.type, while out of the world
    void SizePairCache();
    void MarkMoved(int handle);
    bool MovedThisStep(const btCollisionObject& co) const { return Get(co.getUserIndex3()).movedStep >= step; }
    void SleepUnmoved();

    // BulletGroups.cpp
    static constexpr int kGroupUserId = -2;  // a group's own user id: its children are the ones reported
    // The user id reported for `co`, or for its child `child` when it is a group (-1: none).
    int ReportedId(const btCollisionObject& co, int child) const;
    static bool Reported(const btCollisionObject& co) {
        return co.getUserIndex() >= 0 || co.getUserIndex() == kGroupUserId;
    }
    void MarkGroupStale(int handle);
    void RefreshGroups();  // bounds of the groups changed since the last step or query
    std::vector<int> groups;  // every group's handle
    std::vector<int> staleGroups;

    // BulletShapes.cpp
    std::unique_ptr<btCollisionShape> MakeShape(ShapeSlot& o, const ColliderShape& shape);
    // Sizes the shape for `shape` under `scale`; returns true if it shrank along some axis.
    bool ResizeShape(ShapeSlot& o, const ColliderShape& shape, const glm::vec3& scale);
    btVector3 Inertia(BulletObject& o, btScalar mass);
    // Never null; the entry has no shape when the mesh is unusable (told once on stderr).
    MeshEntry* AcquireMesh(const Mesh& mesh);
    void ReleaseMesh(MeshEntry* entry);

    // BulletJoints.cpp
    void Project();

    btDefaultCollisionConfiguration configuration;
    MovedPairDispatcher dispatcher{&configuration, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    OwnerFilter filter;

    std::vector<BulletObject> objects;
    std::vector<int> freeObjects;
    std::vector<BulletJoint> joints;
    std::vector<int> freeJoints;
    std::vector<int> awake;  // static and kinematic objects moved lately, put back to sleep when they stop
    std::vector<std::unique_ptr<MeshEntry>> meshes;
    std::int64_t step = 0;

    // The overlap query's sphere, never added to the world, and the marks that report each object once.
    mutable btSphereShape querySphere{1.0f};
    mutable btCollisionObject queryObject;
    mutable std::vector<std::uint32_t> queryMarks;
    mutable std::uint32_t queryMark = 0;
};

}  // namespace engine
