/*
 * Checks generated meshes against geometry that can be worked out by hand. Table rows pair a
 * builder with the counts, bounds and volume it should yield, and two parameterised tests build
 * the row's mesh afresh: one measures counts, bounds and normals, the other closure and winding.
 * The tube tests go through BuildTube, first on a bent path built by a fixture, then on uneven
 * radii, a straight run and degenerate input. The last test goes through TubeRenderer and uses the
 * mesh version to tell a rebuild from an untouched mesh.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/render/TubeRenderer.h"
#include "MeshChecks.h"

namespace engine {
namespace {

struct ShapeCase {
    std::string name;
    // Held as a callable so that the mesh is built inside the running test, not while the table is
    // being put together.
    std::function<MeshPtr()> build;
    std::size_t vertices, triangles;
    glm::vec3 min, max;
    float boundsTolerance;
    // The tolerance is a fraction of the volume: the first sphere expects about 0.524 and 0.03
    // allows roughly 0.016 either way, because a faceted solid holds less than the round one it
    // approximates.
    float volume, volumeTolerance;  // relative
    // Googletest finds this by argument lookup and prints the case name on failure instead of the
    // raw bytes of the struct.
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class PrimitiveShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveShape, CountsBoundsAndNormals) {
    const ShapeCase& c = GetParam();
    const MeshPtr m = c.build();
    // Fatal, since the lines below dereference the mesh.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->vertices.size(), c.vertices);
    EXPECT_EQ(m->triangleCount(), c.triangles);
    ASSERT_EQ(m->indices.size() % 3, 0u);
    EXPECT_EQ(m->normals.size(), m->vertices.size());
    EXPECT_EQ(m->uvs.size(), m->vertices.size());
    // Fatal at the first bad index: the second test and the renderer use indices to address
    // vertices directly.
    for (std::uint32_t i : m->indices) ASSERT_LT(i, m->vertices.size());
    const Bounds b = m->bounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.min[k], c.min[k], c.boundsTolerance) << "min axis " << k;
        EXPECT_NEAR(b.max[k], c.max[k], c.boundsTolerance) << "max axis " << k;
    }
    for (const glm::vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

// Winding is tested twice, as a whole through the signed volume and then triangle by triangle, so
// a single flipped face cannot hide in a total that is still positive.
TEST_P(PrimitiveShape, ClosedWoundOutwardWithMatchingNormals) {
    const ShapeCase& c = GetParam();
    const MeshPtr m = c.build();
    EXPECT_TRUE(ClosedAndConsistent(*m));
    const float volume = SignedVolume(*m);
    EXPECT_GT(volume, 0.0f);
    EXPECT_NEAR(volume, c.volume, c.volume * c.volumeTolerance);
    // Each triangle faces the way its vertices' normals point (lighting and culling agree).
    for (std::size_t t = 0; t < m->indices.size(); t += 3) {
        const std::uint32_t a = m->indices[t], b = m->indices[t + 1], d = m->indices[t + 2];
        // The cross product is left unnormalised because just the sign of the dot product matters.
        // A triangle with no area gives a zero vector and fails the strict comparison, so builders
        // must not emit collapsed triangles, for instance at a sphere's poles.
        const glm::vec3 face = glm::cross(m->vertices[b] - m->vertices[a], m->vertices[d] - m->vertices[a]);
        const glm::vec3 normals = m->normals[a] + m->normals[b] + m->normals[d];
        ASSERT_GT(glm::dot(face, normals), 0.0f) << "triangle " << t / 3;
    }
}

const float kPi = glm::pi<float>();

// Counts are spelled as products that show the layout. The 24 by 16 sphere has 17 rows of 25
// vertices; its two polar bands hold 24 triangles and the 14 others 48, which is 2 * 24 * 15.
// Sphere(1, 1, 1) is raised to 3 segments and 2 rings, a double pyramid of volume 0.866. The short
// capsule becomes a sphere: 10 rows leave 9 bands, but its zero-height middle band is left out,
// hence 2 * 12 + 6 * 24.
INSTANTIATE_TEST_SUITE_P(
    Table, PrimitiveShape,
    testing::Values(ShapeCase{"sphere", [] { return Primitives::Sphere(0.5f, 24, 16); }, 17 * 25, 2 * 24 * 15,
                              glm::vec3(-0.5f), glm::vec3(0.5f), 1e-5f, 4.0f / 3.0f * kPi * 0.125f, 0.03f},
                    ShapeCase{"sphere_minimum_segments",
                              [] { return Primitives::Sphere(1.0f, 1, 1); },
                              3 * 4,
                              2 * 3 * 1,
                              {-0.5f, -1.0f, -0.8660254f},
                              {1.0f, 1.0f, 0.8660254f},
                              1e-5f,
                              0.8660254f,
                              1e-4f},
                    ShapeCase{"capsule",
                              [] { return Primitives::Capsule(0.5f, 2.0f, 24, 8); },
                              2 * 9 * 25,
                              2 * 24 + 15 * 48,
                              {-0.5f, -1.0f, -0.5f},
                              {0.5f, 1.0f, 0.5f},
                              1e-5f,
                              kPi * 0.25f * 1.0f + 4.0f / 3.0f * kPi * 0.125f,
                              0.03f},
                    ShapeCase{"capsule_shorter_than_its_width", [] { return Primitives::Capsule(0.5f, 0.4f, 12, 4); },
                              2 * 5 * 13, 2 * 12 + 6 * 24, glm::vec3(-0.5f), glm::vec3(0.5f), 1e-5f,
                              4.0f / 3.0f * kPi * 0.125f, 0.1f},
                    ShapeCase{"box",
                              [] {
                                  // Four vertices for each of six faces, so that corners keep
                                  // separate flat normals; the bounds must match exactly, with
                                  // zero tolerance.
                                  return Primitives::Box({1, 2, 3});
                              },
                              24,
                              12,
                              {-0.5f, -1, -1.5f},
                              {0.5f, 1, 1.5f},
                              0.0f,
                              6.0f,
                              1e-6f},
                    ShapeCase{"cylinder",
                              [] { return Primitives::Cylinder(0.5f, 2.0f, 24); },
                              6 * 25,
                              4 * 24,
                              {-0.5f, -1.0f, -0.5f},
                              {0.5f, 1.0f, 0.5f},
                              1e-5f,
                              kPi * 0.25f * 2.0f,
                              0.02f},
                    ShapeCase{"tooth",
                              [] { return Primitives::Tooth(); },
                              6 * 100 + 2,
                              6 * 100 * 2,
                              {-0.48f, -0.5f, -0.432f},
                              {0.48f, 0.57f, 0.432f},
                              0.01f,
                              0.67f,
                              0.1f},
                    ShapeCase{"tooth_sharp_box",
                              [] {
                                  // With rounding, taper and cusps all switched off the tooth is a
                                  // plain unit cube, so its volume is known exactly. Vertices are
                                  // shared across edges: 3 subdivisions give 6 * 9 + 2 = 56, where
                                  // separate faces would need 6 * 16 = 96.
                                  ToothShape s;
                                  s.size = {1, 1, 1};
                                  s.cornerRadius = 0.0f;
                                  s.taper = 1.0f;
                                  s.cuspHeight = 0.0f;
                                  s.subdivisions = 3;
                                  return Primitives::Tooth(s);
                              },
                              6 * 9 + 2, 6 * 9 * 2, glm::vec3(-0.5f), glm::vec3(0.5f), 1e-6f, 1.0f, 1e-5f}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(ToothShape, TaperNarrowsTheBottomAndCuspsRiseAboveTheTop) {
    // Both teeth start from the same defaults and differ in taper and cusp height alone, so any
    // difference measured comes from those two.
    ToothShape flat;
    flat.taper = 1.0f;
    flat.cuspHeight = 0.0f;
    ToothShape shaped = flat;
    shaped.taper = 0.6f;
    shaped.cuspHeight = 0.2f;
    const MeshPtr a = Primitives::Tooth(flat), b = Primitives::Tooth(shaped);
    // Half the width at a given height, taken as the largest |x| in a band 0.06 above and below
    // it. The band is needed because vertices sit on a grid and seldom at exactly the height asked
    // for.
    auto widthNear = [](const Mesh& m, float y) {
        float w = 0.0f;
        for (const glm::vec3& v : m.vertices)
            if (std::abs(v.y - y) < 0.06f) w = std::max(w, std::abs(v.x));
        return w;
    };
    // The limit is looser than the taper of 0.6, as the band also takes in vertices a little above
    // the bottom, where less has been taken off.
    EXPECT_LT(widthNear(*b, -0.45f), widthNear(*a, -0.45f) * 0.75f);
    EXPECT_NEAR(a->bounds().max.y, 0.5f, 1e-5f);
    EXPECT_GT(b->bounds().max.y, 0.6f);
    // Cusps may add at most cuspHeight to the flat top: 0.5 + 0.2 = 0.7.
    EXPECT_LE(b->bounds().max.y, 0.7f + 1e-5f);
}

TEST(RecalculateNormals, FlatQuadPointsUp) {
    Mesh m;
    // Wound so that the first triangle's edges (0,0,1) and (1,0,1) have the cross product (0,1,0).
    // Reversing the index order would turn the normals down.
    m.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    m.indices = {0, 1, 2, 0, 2, 3};
    Primitives::RecalculateNormals(m);
    for (const glm::vec3& n : m.normals) EXPECT_NEAR(glm::distance(n, glm::vec3(0, 1, 0)), 0.0f, 1e-6f);
}

// A tube through a bent path: the cable from the chair to the tool.
class Tube : public testing::Test {
protected:
    // Starts straight down and then bends in more than one plane, so ring orientation has to be
    // carried round real corners.
    std::vector<glm::vec3> path{{0, 0, 0}, {0, -1, 0}, {0, -2, 0.5f}, {1, -2.5f, 1}, {2, -2.5f, 1}};
    float radius = 0.1f;
    int segments = 8;
    Mesh mesh;
    void SetUp() override { Primitives::BuildTube(path, radius, segments, mesh); }
};

TEST_F(Tube, RingPerPointAtTheRadius) {
    // A ring has one vertex more than it has sides. Here that is 5 points * 9 = 45 vertices, and 4
    // spans * 8 sides * 2 = 64 triangles, which leaves none for end caps.
    const std::size_t ring = static_cast<std::size_t>(segments) + 1;
    ASSERT_EQ(mesh.vertices.size(), path.size() * ring);
    EXPECT_EQ(mesh.triangleCount(), (path.size() - 1) * static_cast<std::size_t>(segments) * 2);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < path.size(); ++i)
        for (std::size_t j = 0; j < ring; ++j) {
            const std::size_t k = i * ring + j;
            // Holds at the bends too: rings stay true circles of the given radius and are not
            // stretched to mitre a corner.
            EXPECT_NEAR(glm::distance(mesh.vertices[k], path[i]), radius, 1e-5f);
            // Normals are purely radial, so stepping one radius along the normal from the path
            // point must land on the vertex.
            EXPECT_NEAR(glm::distance(path[i] + mesh.normals[k] * radius, mesh.vertices[k]), 0.0f, 1e-5f);
        }
}

TEST_F(Tube, WoundOutward) {
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const glm::vec3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        ASSERT_GT(glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]), 0.0f) << t / 3;
    }
}

// A radius per point, kept with its point when a repeated point is dropped; missing ones take the last.
TEST(TubeShape, EachRingHasItsPointsRadius) {
    // Point 2 repeats point 1, so it goes together with its radius of 0.9. Point 3 still gets 0.3,
    // its own entry, and point 4 has no entry and takes the last one, 0.3 again. Compacting the
    // points without the radii would shift 0.9 onto the third ring.
    const std::vector<glm::vec3> path{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<float> radii{0.1f, 0.2f, 0.9f, 0.3f};
    Mesh m;
    Primitives::BuildTube(path, radii, 6, m);
    const std::vector<glm::vec3> centres{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.3f};
    ASSERT_EQ(m.vertices.size(), centres.size() * 7);
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = 0; j < 7; ++j)
            EXPECT_NEAR(glm::distance(m.vertices[i * 7 + j], centres[i]), expected[i], 1e-5f) << "ring " << i;
}

TEST(TubeShape, StraightTubeDoesNotTwist) {
    std::vector<glm::vec3> path;
    // A slanted line, so that the ring's starting direction does not simply fall on a coordinate
    // axis.
    for (int i = 0; i < 20; ++i) path.emplace_back(0.3f * static_cast<float>(i), 0.1f * static_cast<float>(i), 0.0f);
    Mesh m;
    Primitives::BuildTube(path, 0.2f, 6, m);
    // Compares the first vertex of each ring (6 sides + 1 = 7 apart). On a straight path any
    // change in that normal is rotation about the axis, which would show as a twisted surface.
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_NEAR(glm::distance(m.normals[i * 7], m.normals[0]), 0.0f, 1e-5f) << "ring " << i;
}

struct TubeInputCase {
    std::string name;
    std::vector<glm::vec3> points;
    int segments;
    std::size_t vertices;
    friend void PrintTo(const TubeInputCase& c, std::ostream* os) { *os << c.name; }
};

class TubeInput : public testing::TestWithParam<TubeInputCase> {};

// Input that cannot form a tube must give an empty mesh, and awkward but usable input a finite
// one.
TEST_P(TubeInput, DegenerateInputs) {
    Mesh m;
    m.vertices = {{9, 9, 9}};  // leftovers are replaced
    // The version has to rise even when the result is empty, or an old upload keyed on it would go
    // unnoticed.
    const auto before = m.version;
    Primitives::BuildTube(GetParam().points, 0.1f, GetParam().segments, m);
    EXPECT_EQ(m.vertices.size(), GetParam().vertices);
    EXPECT_EQ(m.normals.size(), m.vertices.size());
    EXPECT_GT(m.version, before);
    for (const glm::vec3& n : m.normals) ASSERT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
}

// Fewer than two distinct neighbours leave no direction, so no vertices. Only adjacent repeats are
// dropped: four points with two repeats give 2 rings of 9, while doubling back to the start keeps
// all 3. One segment is raised to three, hence 4 vertices a ring. Reversing and running along the
// up axis are where a cross product can vanish and normalising it would give NaN.
INSTANTIATE_TEST_SUITE_P(
    Table, TubeInput,
    testing::Values(TubeInputCase{"no_points", {}, 8, 0}, TubeInputCase{"one_point", {{1, 2, 3}}, 8, 0},
                    TubeInputCase{"same_point_twice", {{1, 2, 3}, {1, 2, 3}}, 8, 0},
                    TubeInputCase{"repeats_are_dropped", {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}}, 8, 2 * 9},
                    TubeInputCase{"too_few_segments", {{0, 0, 0}, {0, 1, 0}}, 1, 2 * 4},
                    TubeInputCase{"doubles_back", {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}, 4, 3 * 5},
                    TubeInputCase{"along_up_axis", {{0, 0, 0}, {0, 5, 0}, {0, 10, 0}}, 4, 3 * 5}),
    [](const testing::TestParamInfo<TubeInputCase>& info) { return info.param.name; });

TEST(TubeRenderer, RebuildsOnlyAfterAChange) {
    TubeRenderer tube;
    EXPECT_TRUE(tube.mesh().vertices.empty());
    tube.SetPoints({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}}, 0.05f, colors::white);
    // Reading mesh() must not raise the version by itself; the second read below compares against
    // this one.
    const auto v1 = tube.mesh().version;
    // Three points with the default of 8 sides, so 9 vertices a ring.
    EXPECT_EQ(tube.mesh().vertices.size(), 3u * 9u);
    EXPECT_EQ(tube.mesh().version, v1);
    tube.SetCrossSegments(8);  // unchanged
    EXPECT_EQ(tube.mesh().version, v1);
    tube.SetCrossSegments(12);
    EXPECT_EQ(tube.mesh().vertices.size(), 3u * 13u);
    EXPECT_GT(tube.mesh().version, v1);
    // Too small a count is raised to 3, the fewest sides that enclose anything.
    tube.SetCrossSegments(0);
    EXPECT_EQ(tube.crossSegments(), 3);
}

}  // namespace
}  // namespace engine
