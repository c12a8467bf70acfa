/*
 * Checks that a renderer's world bounds are the axis-aligned box around its mesh after the whole
 * transform chain. A table drives one test that builds a parent and child, compares centre and
 * extents with hand-worked values and then carries each vertex through the same transform to see
 * that it lies inside. Separate tests cover a renderer with no mesh, a move after creation, and a
 * tube.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TubeRenderer.h"

namespace engine {
namespace {

// Half extent of a unit square turned 45 degrees: 0.5 * (cos 45 + sin 45).
constexpr float kHalfSqrt2 = 0.70710678f;

struct BoundsCase {
    std::string name;
    glm::vec3 meshSize;
    glm::vec3 parentEuler, parentScale;
    glm::vec3 position, euler, scale;
    // Expected result in world space; extents are half sizes, so a unit box has 0.5.
    glm::vec3 center, extents;
    friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
};

class WorldBounds : public testing::TestWithParam<BoundsCase> {
protected:
    Engine engine;
};

TEST_P(WorldBounds, AxisAlignedBoxAroundTheTransformedMesh) {
    const BoundsCase& c = GetParam();
    Scene& scene = engine.persistentScene();
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetLocalEulerAngles(c.parentEuler);
    parent.transform().SetLocalScale(c.parentScale);
    // Passing the parent's transform makes the child's position, rotation and scale below relative
    // to it.
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition(c.position);
    child.transform().SetLocalEulerAngles(c.euler);
    child.transform().SetLocalScale(c.scale);
    auto& r = child.AddComponent<MeshRenderer>(Primitives::Box(c.meshSize));

    const Bounds b = r.bounds();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.center()[i], c.center[i], 1e-4f) << "axis " << i;
        EXPECT_NEAR(b.extents()[i], c.extents[i], 1e-4f) << "axis " << i;
    }
    // Every vertex, carried through the same transform, lies inside.
    for (const glm::vec3& v : r.mesh->vertices) {
        const glm::vec3 w = child.transform().TransformPoint(v);
        // Corners lie exactly on the box's faces, so each point is pulled a hundred-thousandth of
        // the way to the centre to keep rounding from putting it outside.
        EXPECT_TRUE(b.Contains(w + (b.center() - w) * 1e-5f)) << w.x << "," << w.y << "," << w.z;
    }
}

const glm::vec3 kOne{1.0f}, kZero{0.0f};

// Scale acts before rotation: half sizes (1, 0.5, 1.5) turned 90 degrees about y become (1.5, 0.5,
// 1). Parent scale comes last: the 1 by 2 by 3 box turned about z has half sizes (1, 0.5, 1.5),
// doubled to (2, 1, 3), and its offset of 1 becomes 2. The mirrored case guards against minimum
// and maximum changing places under a negative scale.
INSTANTIATE_TEST_SUITE_P(
    Table, WorldBounds,
    testing::Values(
        BoundsCase{"identity", kOne, kZero, kOne, kZero, kZero, kOne, kZero, {0.5f, 0.5f, 0.5f}},
        BoundsCase{"moved", kOne, kZero, kOne, {1, 2, 3}, kZero, kOne, {1, 2, 3}, {0.5f, 0.5f, 0.5f}},
        BoundsCase{
            "turned_45_about_y", kOne, kZero, kOne, kZero, {0, 45, 0}, kOne, kZero, {kHalfSqrt2, 0.5f, kHalfSqrt2}},
        BoundsCase{"scaled_then_turned_90", kOne, kZero, kOne, kZero, {0, 90, 0}, {2, 1, 3}, kZero, {1.5f, 0.5f, 1.0f}},
        BoundsCase{
            "parent_scale_child_turn", {1, 2, 3}, kZero, {2, 2, 2}, {1, 0, 0}, {0, 0, 90}, kOne, {2, 0, 0}, {2, 1, 3}},
        BoundsCase{"parent_turn_child_scale",
                   kOne,
                   {0, 0, 45},
                   kOne,
                   kZero,
                   kZero,
                   {2, 1, 1},
                   kZero,
                   {1.5f * kHalfSqrt2, 1.5f * kHalfSqrt2, 0.5f}},
        BoundsCase{"mirrored", kOne, kZero, kOne, kZero, kZero, {-1, 1, 1}, kZero, {0.5f, 0.5f, 0.5f}}),
    [](const testing::TestParamInfo<BoundsCase>& info) { return info.param.name; });

TEST(WorldBoundsEdge, NoMeshDrawsNothing) {
    Engine engine;
    auto& r = engine.persistentScene().CreateObject("r").AddComponent<MeshRenderer>();
    EXPECT_TRUE(r.bounds().empty());
}

TEST(WorldBoundsEdge, FollowsTheTransformAfterItMoves) {
    Engine engine;
    GameObject& go = engine.persistentScene().CreateObject("r");
    auto& r = go.AddComponent<MeshRenderer>(Primitives::Sphere(1.0f));
    // Moved after the renderer was added and with no frame run in between, so bounds must be
    // computed from the current transform.
    go.transform().SetPosition({0, 5, 0});
    EXPECT_NEAR(r.bounds().center().y, 5.0f, 1e-5f);
}

TEST(TubeBounds, FollowTheTubeAndItsTransform) {
    Engine engine;
    GameObject& go = engine.persistentScene().CreateObject("rope");
    go.transform().SetPosition({10, 0, 0});
    auto& tube = go.AddComponent<TubeRenderer>();
    EXPECT_TRUE(tube.bounds().empty());
    tube.SetPoints({{0, 0, 0}, {0, -2, 0}}, 0.1f, colors::white);
    const Bounds b = tube.bounds();
    // Rings lie flat across the path, so the ends add nothing in y; the radius widens x only, to
    // 10 plus or minus 0.1.
    EXPECT_NEAR(b.min.y, -2.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 0.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 10.1f, 1e-4f);
    EXPECT_NEAR(b.min.x, 9.9f, 1e-4f);
}

}  // namespace
}  // namespace engine
