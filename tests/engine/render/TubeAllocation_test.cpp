// A rope's tube is rebuilt every frame as it swings: once it has been built, new points of the same
// count must reuse the mesh's buffers. A counting global allocator watches the rebuilds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/TubeRenderer.h"
#include "support/CountingNew.h"

namespace engine {
namespace {

// A hanging chain of `count` points swung sideways by `phase`; some frames repeat a point, as a
// segment resting on the one above does.
void Swing(std::vector<glm::vec3>& points, float phase) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float f = static_cast<float>(i);
        points[i] = {0.3f * std::sin(phase + 0.4f * f), -0.1f * f, 0.05f * std::cos(phase * 2.0f + f)};
    }
    if (static_cast<int>(phase * 10.0f) % 3 == 0) points[3] = points[2];
}

TEST(TubeAllocation, RebuildingWithTheSameCountKeepsTheVerticesAndAllocatesNothing) {
    TubeRenderer tube;
    std::vector<glm::vec3> points(14);
    Swing(points, 0.15f);  // no repeated point: the largest tube
    tube.SetPoints(points, 0.03f, colors::white);
    const std::size_t vertices = tube.mesh().vertices.size();
    const std::size_t indices = tube.mesh().indices.size();
    ASSERT_EQ(vertices, 14u * 9u);
    const glm::vec3* storage = tube.mesh().vertices.data();

    const long before = counting_new::Count();
    for (int frame = 1; frame < 200; ++frame) {
        Swing(points, 0.05f * static_cast<float>(frame));
        tube.SetPoints(points, 0.03f, colors::white);
        const Mesh& mesh = tube.mesh();
        if (std::abs(glm::length(points[3] - points[2])) > 1e-6f) {
            ASSERT_EQ(mesh.vertices.size(), vertices) << "frame " << frame;
            ASSERT_EQ(mesh.indices.size(), indices) << "frame " << frame;
        }
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    }
    EXPECT_EQ(counting_new::Count() - before, 0);
    EXPECT_EQ(tube.mesh().vertices.data(), storage);
}

TEST(TubeAllocation, NormalsPointAwayFromTheAxisWithUnitLength) {
    TubeRenderer tube;
    std::vector<glm::vec3> points(6);
    Swing(points, 0.7f);
    tube.SetPoints(points, 0.05f, colors::white);
    const Mesh& mesh = tube.mesh();
    const std::size_t ring = 9;
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const glm::vec3 centre = points[v / ring];
        EXPECT_NEAR(glm::length(mesh.normals[v]), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(mesh.normals[v], mesh.vertices[v] - centre), 0.05f, 1e-4f) << v;
    }
}

}  // namespace
}  // namespace engine
