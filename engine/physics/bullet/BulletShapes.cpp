/*
 * Makes, sizes and shares the Bullet shapes behind colliders, and works out the inertia of bodies
 * that carry them. A shape is made at unit size and then sized in a second call, which must get
 * the same kind because it casts the stored shape by it. Sizing also records the half extents,
 * which the inertia of a mesh is computed from, so it has to come first. Triangle data is held in
 * counted entries shared by the colliders of one mesh version.
 */
#include "engine/physics/bullet/BulletImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace engine {

namespace {

constexpr btScalar kMinSize = 1e-5f;  // degenerate sizes become this, so that Bullet never divides by 0
constexpr btScalar kBoxMargin = 0.04f;

float MaxOf(const glm::vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Why a mesh cannot become a collider, or empty when it can.
std::string MeshProblem(const Mesh& mesh) {
    if (mesh.vertices.empty()) return "it has no vertices";
    // Rejects an empty list as well as a broken one: 7 indices leave a remainder of 1.
    if (mesh.indices.size() < 3 || mesh.indices.size() % 3 != 0)
        return "its " + std::to_string(mesh.indices.size()) + " indices do not make whole triangles";
    // Bullet follows indices without checking them, so one beyond the vertices would read outside
    // the array.
    for (std::uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size())
            return "index " + std::to_string(index) + " is beyond its " + std::to_string(mesh.vertices.size()) +
                   " vertices";
    for (const glm::vec3& v : mesh.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not a number";
    return {};
}

}  // namespace

std::unique_ptr<btCollisionShape> BulletWorld::Impl::MakeShape(ShapeSlot& o, const ColliderShape& shape) {
    o.kind = shape.kind;
    o.direction = shape.direction;
    // Starting from zero, the first ResizeShape cannot report a shrink.
    o.extents = btVector3(0, 0, 0);
    // Each shape is made at unit size and sized by ResizeShape, which never allocates: a tool tip that
    // grows every frame only rescales.
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(1.0f);
        case ColliderShape::Kind::Capsule:
            // Bullet has a separate class for each capsule axis, which is why SetShape replaces
            // the shape when the direction changes.
            if (shape.direction == 0) return std::make_unique<btCapsuleShapeX>(1.0f, 2.0f);
            if (shape.direction == 2) return std::make_unique<btCapsuleShapeZ>(1.0f, 2.0f);
            return std::make_unique<btCapsuleShape>(1.0f, 2.0f);
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(btVector3(1, 1, 1));
        case ColliderShape::Kind::Mesh: {
            if (!shape.mesh) return nullptr;
            o.mesh = AcquireMesh(*shape.mesh);
            // The entry stays in o.mesh and still counts this user, so it must be released like a
            // working one.
            if (!o.mesh->shape) return nullptr;
            // A thin wrapper with its own scale, so colliders of different sizes share one
            // triangle tree.
            return std::make_unique<btScaledBvhTriangleMeshShape>(o.mesh->shape.get(), btVector3(1, 1, 1));
        }
    }
    return nullptr;
}

// Returns true if any half extent got smaller, which tells SetShape to drop the old contact
// points.
bool BulletWorld::Impl::ResizeShape(ShapeSlot& o, const ColliderShape& shape, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    btVector3 extents;
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2,
            // 3) becomes 1.5.
            const btScalar r = std::max(kMinSize, shape.radius * MaxOf(s));
            static_cast<btSphereShape*>(o.shape.get())->setUnscaledRadius(r);
            extents.setValue(r, r, r);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            const int b = (axis + 1) % 3, c = (axis + 2) % 3;
            const btScalar r = std::max(kMinSize, shape.radius * std::max(s[b], s[c]));
            // The height includes both round ends. Radius 0.5 and height 2 along y at scale (1, 3,
            // 1) give r = 0.5, half = 3 - 0.5 = 2.5 and a y extent of 3. A height below the
            // diameter leaves almost a sphere.
            const btScalar half = std::max(kMinSize, shape.height * s[axis] * 0.5f - r);  // of the straight part
            btVector3 scaling(r, r, r);
            scaling[axis] = half;
            o.shape->setLocalScaling(scaling);  // the unit capsule has radius 1 and a straight half of 1
            extents = scaling;
            extents[axis] = half + r;
            break;
        }
        case ColliderShape::Kind::Box: {
            const glm::vec3 half = glm::max(shape.size * s * 0.5f, glm::vec3(kMinSize));
            auto* box = static_cast<btBoxShape*>(o.shape.get());
            box->setLocalScaling(ToBt(half));
            // Bullet's margin lies inside the box; keep it well inside small ones.
            box->setMargin(std::min(kBoxMargin, 0.25f * std::min(half.x, std::min(half.y, half.z))));
            extents = ToBt(half);
            break;
        }
        case ColliderShape::Kind::Mesh:
            // The sign of the scale is kept here so that a mirrored mesh stays mirrored; only the
            // extents use absolute values.
            o.shape->setLocalScaling(ToBt(scale));
            extents = o.mesh->halfSize * ToBt(s);
            break;
    }
    // Has to be compared before the stored extents are overwritten.
    const bool shrank = extents.x() < o.extents.x() || extents.y() < o.extents.y() || extents.z() < o.extents.z();
    o.extents = extents;
    return shrank;
}

btVector3 BulletWorld::Impl::Inertia(BulletObject& o, btScalar mass) {
    btVector3 inertia(0, 0, 0);
    if (o.shape && o.kind != ColliderShape::Kind::Mesh) {
        o.shape->calculateLocalInertia(mass, inertia);
    } else if (o.shape) {
        // Bullet has no inertia for triangle soups: use their bounding box.
        const btVector3 e = o.extents * 2;
        // The solid box formula on full sizes: sides (2, 4, 6) and mass 12 give (52, 40, 20).
        inertia.setValue(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y());
        inertia *= mass / 12;
    } else {
        // A body without a shape still needs some inertia, since Bullet takes zero to mean that it
        // cannot turn. Mass 1 gives 0.1.
        const btScalar sphere = 0.4f * mass * 0.25f;  // a solid ball of radius 0.5
        inertia.setValue(sphere, sphere, sphere);
    }
    return inertia;
}

MeshEntry* BulletWorld::Impl::AcquireMesh(const Mesh& mesh) {
    for (auto& entry : meshes)
        if (entry->mesh == &mesh && entry->version == mesh.version) {
            ++entry->users;
            return entry.get();
        }
    auto entry = std::make_unique<MeshEntry>();
    entry->mesh = &mesh;
    entry->version = mesh.version;
    entry->users = 1;
    if (const std::string problem = MeshProblem(mesh); !problem.empty()) {
        // Kept without a shape, so that the problem is told once per version of the mesh.
        std::fprintf(stderr, "physics: mesh '%s' cannot be a collider: %s; its collider touches nothing\n",
                     mesh.name.c_str(), problem.c_str());
        meshes.push_back(std::move(entry));
        return meshes.back().get();
    }
    // Bullet's triangle array keeps only pointers, so the entry holds its own copy of the data for
    // as long as the shape lives.
    entry->vertices.reserve(mesh.vertices.size() * 3);
    for (const glm::vec3& v : mesh.vertices) entry->vertices.insert(entry->vertices.end(), {v.x, v.y, v.z});
    entry->indices.assign(mesh.indices.begin(), mesh.indices.end());
    const Bounds bounds = mesh.bounds();
    // Half sizes of a box centred on the mesh's origin, not on its middle: from -1 to 3 on an axis
    // gives 3.
    entry->halfSize = ToBt(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
    entry->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh.triangleCount()), entry->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(mesh.vertices.size()), entry->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    entry->shape = std::make_unique<btBvhTriangleMeshShape>(entry->array.get(), true);
    meshes.push_back(std::move(entry));
    return meshes.back().get();
}

void BulletWorld::Impl::ReleaseMesh(MeshEntry* entry) {
    // The caller must have destroyed its scaled wrapper by now, since that points at the shape
    // which goes with the entry.
    if (--entry->users > 0) return;
    std::erase_if(meshes, [entry](const std::unique_ptr<MeshEntry>& e) { return e.get() == entry; });
}

}  // namespace engine
