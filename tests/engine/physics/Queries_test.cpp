// Overlap-sphere and ray queries: counts, hit points and normals, layer masks, bounds, bad meshes.
#include "PhysicsTestScene.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine::test {
namespace {

// Bounds the length of the difference vector in EXPECT_VEC3_NEAR, not the error of one component;
// Rays holds the hit distance to it too.
constexpr float kTolerance = 2e-3f;

// Copying both arguments into locals evaluates them once, and the do/while makes the macro a
// single statement. The preprocessor splits arguments at commas outside round brackets, so a
// vector is passed as glm::vec3(3, 0.1f, 0) and not as a braced list.
#define EXPECT_VEC3_NEAR(a, b)                                                                                         \
    do {                                                                                                               \
        const glm::vec3 a_ = (a), b_ = (b);                                                                            \
        EXPECT_LT(glm::length(a_ - b_), kTolerance)                                                                    \
            << "(" << a_.x << ", " << a_.y << ", " << a_.z << ") vs (" << b_.x << ", " << b_.y << ", " << b_.z << ")"; \
    } while (0)

// A square of side 2 in the plane z = 1, centred on the z axis.
MeshPtr Quad(const std::string& name = "quad") {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->vertices = {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
    // The triangles share the diagonal from (-1, -1) to (1, 1), which passes through the quad's
    // centre. Both are wound counter-clockwise as seen from +z, yet the ray cases expect a normal
    // that faces the side the ray comes from.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

struct ClusterCase {
    const char* name;
    int neighbours;
    float ringRadius;
    bool sameLayer;
    std::size_t supporters;
};

class SupportCount : public PhysicsTest, public ::testing::WithParamInterface<ClusterCase> {};

// The sharpening island test: colliders within twice a fragment's radius, the fragment's own excepted.
TEST_P(SupportCount, CountsEveryOverlappingColliderOnTheMaskedLayers) {
    const ClusterCase& c = GetParam();
    const int fragments = PhysicsLayers::Global().Add("Fragments");
    const int other = PhysicsLayers::Global().Add("Other");
    const auto fragment = [&](const std::string& name, const glm::vec3& p, int layer) -> SphereCollider& {
        GameObject& go = scene.CreateObject(name);
        go.transform().SetPosition(p);
        go.SetLayer(layer);
        Body(go, true, false);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.SetRadius(0.05f);
        sphere.SetIsTrigger(true);
        return sphere;
    };
    SphereCollider& self = fragment("self", {0, 0, 0}, fragments);
    for (int i = 0; i < c.neighbours; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(c.neighbours);
        fragment("n" + std::to_string(i), c.ringRadius * glm::vec3(std::cos(a), std::sin(a), 0),
                 c.sameLayer ? fragments : other);
    }
    // On the masked layer but 0.3 away, against a reach of 0.15: a query that ignored distance
    // would count one too many.
    fragment("far", {0, 0, 0.3f}, fragments);

    std::vector<Collider*> found;
    // The query radius is 2 * 0.05 = 0.1 and a neighbour's is 0.05, so they overlap up to a centre
    // distance of 0.15: a ring of 0.09 counts, one of 0.16 does not. The mask has one bit per
    // layer, bit n for layer n.
    world.OverlapSphere({0, 0, 0}, 2 * self.radius(), 1u << fragments, found);
    std::erase(found, &self);
    EXPECT_EQ(found.size(), c.supporters);
}

// The last case keeps its ring within reach, so the mask alone has to bring the count down to
// zero.
INSTANTIATE_TEST_SUITE_P(Physics, SupportCount,
                         ::testing::Values(ClusterCase{"TenSupportersStay", 10, 0.09f, true, 10},
                                           ClusterCase{"NineSupportersFall", 9, 0.09f, true, 9},
                                           ClusterCase{"NeighboursJustOutOfReach", 10, 0.16f, true, 0},
                                           ClusterCase{"NeighboursOnAnUnmaskedLayer", 10, 0.09f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, OverlapReportsAMeshOnceThoughItTouchesManyTriangles) {
    scene.CreateObject("quad").AddComponent<MeshCollider>().SetSharedMesh(Quad());
    EXPECT_EQ(world.OverlapSphere({0, 0, 1}, 0.5f).size(), 1u);  // on the shared edge of both triangles
}

enum class Target { Box, Mesh };

struct RayCase {
    const char* name;
    Target target;
    glm::vec3 position, scale, eulerDegrees;
    glm::vec3 origin, direction;
    float maxDistance;
    bool hit;
    glm::vec3 point, normal;
};

class Rays : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, HitTheSurfaceWithinTheirLengthAndGiveItsNormal) {
    const RayCase& c = GetParam();
    GameObject& go = scene.CreateObject("target");
    go.transform().SetPosition(c.position);
    go.transform().SetLocalScale(c.scale);
    go.transform().SetLocalEulerAngles(c.eulerDegrees);
    Collider* target;
    if (c.target == Target::Box)
        target = &go.AddComponent<BoxCollider>();
    else {
        auto& mesh = go.AddComponent<MeshCollider>();
        mesh.SetSharedMesh(Quad());
        target = &mesh;
    }
    RaycastHit hit;
    // ASSERT and not EXPECT: if an expected hit did not come, the checks below would read a
    // RaycastHit without a result.
    ASSERT_EQ(world.Raycast(c.origin, c.direction, c.maxDistance, LayerMask::kEverything, hit), c.hit);
    if (!c.hit) return;
    EXPECT_EQ(hit.collider, target);
    EXPECT_VEC3_NEAR(hit.point, c.point);
    EXPECT_VEC3_NEAR(hit.normal, c.normal);
    // The distance is in world units, not in multiples of direction: MeshBack goes from z = 3 to z
    // = 1 along a direction of length 2 and expects 2, not 1.
    EXPECT_NEAR(hit.distance, glm::length(c.point - c.origin), kTolerance);
}

const glm::vec3 kOne{1.0f}, kZero{0.0f};

INSTANTIATE_TEST_SUITE_P(
    Physics, Rays,
    ::testing::Values(
        RayCase{"BoxFace", Target::Box, {0, 0, 2}, kOne, kZero, kZero, {0, 0, 1}, 10, true, {0, 0, 1.5f}, {0, 0, -1}},
        RayCase{"BoxJustWithinReach",
                Target::Box,
                {0, 0, 2},
                kOne,
                kZero,
                kZero,
                {0, 0, 1},
                1.6f,
                true,
                {0, 0, 1.5f},
                {0, 0, -1}},
        RayCase{"BoxBeyondMaximumDistance", Target::Box, {0, 0, 2}, kOne, kZero, kZero, {0, 0, 1}, 1.4f, false, {}, {}},
        RayCase{"BoxOffCentreOnItsTop",
                Target::Box,
                {0, 0, 0},
                kOne,
                kZero,
                {0.3f, 3, -0.2f},
                {0, -2, 0},
                10,
                true,
                {0.3f, 0.5f, -0.2f},
                {0, 1, 0}},
        RayCase{"ScaledTurnedBox",
                Target::Box,
                {0, 0, 5},
                {1, 1, 4},
                {0, 90, 0},
                {-5, 0, 5},
                {1, 0, 0},
                10,
                true,
                {-2, 0, 5},
                {-1, 0, 0}},
        RayCase{"MeshFront",
                Target::Mesh,
                kZero,
                kOne,
                kZero,
                {0.2f, 0.3f, 0},
                {0, 0, 1},
                10,
                true,
                {0.2f, 0.3f, 1},
                {0, 0, -1}},
        RayCase{"MeshBack",
                Target::Mesh,
                kZero,
                kOne,
                kZero,
                {0.2f, 0.3f, 3},
                {0, 0, -2},
                10,
                true,
                {0.2f, 0.3f, 1},
                {0, 0, 1}},
        RayCase{"ScaledMesh",
                Target::Mesh,
                kZero,
                {2, 2, 2},
                kZero,
                {1.5f, 0, 0},
                {0, 0, 1},
                10,
                true,
                {1.5f, 0, 2},
                {0, 0, -1}},
        RayCase{"MeshBeyondMaximumDistance", Target::Mesh, kZero, kOne, kZero, kZero, {0, 0, 1}, 0.9f, false, {}, {}},
        RayCase{"MeshEdgeOn", Target::Mesh, kZero, kOne, kZero, {-2, 0, 0}, {1, 0, 0}, 10, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A gem stands in front of its canvas; rays choose which one they see by layer.
TEST_F(PhysicsTest, RaysSeeOnlyTheMaskedLayers) {
    const int canvasLayer = PhysicsLayers::Global().Add("Canvas_Engraving");
    const int gemLayer = PhysicsLayers::Global().Add("Engraving");
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.SetLayer(canvasLayer);
    canvas.transform().SetPosition({0, 0, 0.45f});
    auto& canvasBox = canvas.AddComponent<BoxCollider>();
    // The canvas fills z from 0.4 to 0.5 and the gem spans 0.25 to 0.35, so both lie within the
    // ray's length of 0.5. With both layers in the mask, the nearer gem must win.
    canvasBox.SetSize({1, 1, 0.1f});
    SphereCollider& gem = Sphere("gem", {0, 0, 0.3f}, 0.05f);
    gem.gameObject().SetLayer(gemLayer);

    // The masks are looked up by name, so this table has to come after both Add calls. The last
    // case names no layer that either object is on and must hit nothing.
    const struct {
        std::uint32_t mask;
        Collider* expected;
    } cases[] = {{LayerMask::GetMask({"Engraving"}), &gem},
                 {LayerMask::GetMask({"Canvas_Engraving"}), &canvasBox},
                 {LayerMask::GetMask({"Engraving", "Canvas_Engraving"}), &gem},
                 {LayerMask::GetMask({"Default", "NoSuchLayer"}), nullptr}};
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool found = world.Raycast({0, 0, 0}, {0, 0, 1}, 0.5f, c.mask, hit);
        EXPECT_EQ(found ? hit.collider : nullptr, c.expected) << "mask " << c.mask;
    }
}

TEST_F(PhysicsTest, QueriesCanLeaveTriggersOut) {
    Sphere("trigger", {0, 0, 1}, 0.2f, true);
    RaycastHit hit;
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 5, LayerMask::kEverything, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 5, LayerMask::kEverything, hit, false));
    std::vector<Collider*> found;
    EXPECT_EQ(world.OverlapSphere({0, 0, 1}, 0.1f, LayerMask::kEverything, found, false), 0u);
}

TEST_F(PhysicsTest, QueriesSeeMovesAndResizesMadeSinceTheLastStep) {
    SphereCollider& sphere = Sphere("ball", {0, 0, 0}, 0.1f);
    // This step shows the world the small sphere at the origin. No step follows, so the queries
    // below must pick up the move and the new radius by themselves.
    Step();
    sphere.transform().SetPosition({3, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({3, 5, 0}, {0, -1, 0}, 10, LayerMask::kEverything, hit));
    EXPECT_VEC3_NEAR(hit.point, glm::vec3(3, 0.1f, 0));
    EXPECT_EQ(world.OverlapSphere({3.4f, 0, 0}, 0.1f).size(), 0u);
    // The centres are 0.4 apart: radii of 0.1 + 0.1 do not span that, 0.35 + 0.1 do.
    sphere.SetRadius(0.35f);
    EXPECT_EQ(world.OverlapSphere({3.4f, 0, 0}, 0.1f).size(), 1u);
}

TEST_F(PhysicsTest, BoundsFollowShapeScaleAndRotation) {
    GameObject& ball = scene.CreateObject("ball");
    ball.transform().SetPosition({1, 2, 3});
    ball.transform().SetLocalScale({1, 2, 1});
    auto& sphere = ball.AddComponent<SphereCollider>();  // radius 0.5 scaled by the largest axis
    GameObject& pill = scene.CreateObject("pill");
    auto& capsule = pill.AddComponent<CapsuleCollider>();
    capsule.SetDirection(0);
    capsule.SetRadius(0.25f);
    capsule.SetCenter({0, 1, 0});
    GameObject& crate = scene.CreateObject("crate");
    crate.transform().SetLocalEulerAngles({0, 0, 90});
    auto& box = crate.AddComponent<BoxCollider>();
    box.SetSize({2, 1, 1});
    // The sphere's radius becomes 0.5 * 2 = 1 on each axis. The capsule lies along x with its
    // default height of 2, lifted by its centre to y = 1. The box's long side turns from x to y.
    // No step is run, so the bounds must follow the setters directly.
    const struct {
        Collider* collider;
        glm::vec3 min, max;
    } cases[] = {{&sphere, {0, 1, 2}, {2, 3, 4}},
                 {&capsule, {-1, 0.75f, -0.25f}, {1, 1.25f, 0.25f}},
                 {&box, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}};
    for (const auto& c : cases) {
        const Bounds b = c.collider->bounds();
        EXPECT_VEC3_NEAR(b.min, c.min);
        EXPECT_VEC3_NEAR(b.max, c.max);
    }
    sphere.SetEnabled(false);
    EXPECT_TRUE(sphere.bounds().empty());
}

TEST_F(PhysicsTest, UnusableMeshIsToldOnceAndTouchesNothing) {
    auto broken = Quad("broken");
    // Adding three indices keeps their count a multiple of three, so the index out of range is
    // what gets the mesh refused.
    broken->indices.push_back(7);  // a third triangle that points past the vertices
    broken->indices.push_back(0);
    broken->indices.push_back(1);
    ::testing::internal::CaptureStderr();
    scene.CreateObject("a").AddComponent<MeshCollider>().SetSharedMesh(broken);
    // The second collider shares the same mesh, which must not bring a second message.
    scene.CreateObject("b").AddComponent<MeshCollider>().SetSharedMesh(broken);
    Step();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("mesh 'broken' cannot be a collider: index 7 is beyond its 4 vertices"), std::string::npos)
        << told;
    // Equal first and last positions mean that the text does not occur twice.
    EXPECT_EQ(told.find("cannot be a collider"), told.rfind("cannot be a collider")) << "told once: " << told;
    RaycastHit hit;
    // This ray would meet the quad's two valid triangles, so the mesh has to be refused as a
    // whole.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerMask::kEverything, hit));
}

}  // namespace
}  // namespace engine::test
