#pragma once

// Checks of a mesh's surface that tests of meshes built in code share.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Vertices at the same place count as one, so seams and poles do not look like holes.
inline std::vector<int> WeldIds(const Mesh& m) {
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> out;
    for (const glm::vec3& v : m.vertices) {
        const auto key = std::make_tuple(std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f));
        out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return out;
}

// Closed and consistently wound: every directed edge appears once and its reverse once.
inline ::testing::AssertionResult ClosedAndConsistent(const Mesh& m) {
    const std::vector<int> id = WeldIds(m);
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const int a = id[m.indices[t + k]], b = id[m.indices[t + (k + 1) % 3]];
            if (a == b) return ::testing::AssertionFailure() << "degenerate triangle " << t / 3;
            ++directed[{a, b}];
        }
    for (const auto& [edge, count] : directed) {
        if (count != 1) return ::testing::AssertionFailure() << "edge used " << count << " times the same way";
        if (!directed.count({edge.second, edge.first})) return ::testing::AssertionFailure() << "open edge";
    }
    return ::testing::AssertionSuccess();
}

// Positive when the triangles wind outward (cross(b - a, c - a) out of the shape).
inline float SignedVolume(const Mesh& m) {
    double v = 0.0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const glm::vec3 &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                        &c = m.vertices[m.indices[t + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

}  // namespace engine
