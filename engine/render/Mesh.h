#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Axis-aligned box. An empty box has min > max.
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return empty() ? glm::vec3(0.0f) : max - min; }
    glm::vec3 extents() const { return size() * 0.5f; }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        if (b.empty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    bool Intersects(const Bounds& b) const {
        return !empty() && !b.empty() && min.x <= b.max.x && max.x >= b.min.x && min.y <= b.max.y &&
               max.y >= b.min.y && min.z <= b.max.z && max.z >= b.min.z;
    }
};

// Triangle geometry in the object's local space. Shared between renderers and mesh colliders through
// shared_ptr; the renderer uploads it again when `version` changes.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;  // one per vertex, or empty
    std::vector<glm::vec2> uvs;      // one per vertex, or empty
    std::vector<std::uint32_t> indices;  // three per triangle

    // Ranges of `indices` drawn with material 0, 1, ... of a renderer. Empty: one range of all
    // indices. Collision shapes ignore them and use every triangle.
    struct SubMesh {
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;
    };
    std::vector<SubMesh> subMeshes;
    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh subMesh(std::size_t i) const {
        if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
        return subMeshes.at(i);
    }

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Worked out again only when `version` has moved since the last call.
    const Bounds& bounds() const {
        if (_boundsVersion != version) {
            _bounds = Bounds{};
            for (const auto& v : vertices) _bounds.Encapsulate(v);
            _boundsVersion = version;
        }
        return _bounds;
    }
    // Call after editing the arrays.
    void MarkChanged() { ++version; }
    std::uint64_t version = 1;

    // A coarser build of the same shape, drawn in this one's place while an object shows it less than
    // `lowDetailBelowPixels` across (its box's largest size on screen): at that size the two look the
    // same, and the coarse one costs fewer triangles. Only drawing uses it; colliders and whatever
    // samples this mesh keep to this one.
    std::shared_ptr<Mesh> lowDetail;
    float lowDetailBelowPixels = 0.0f;

private:
    mutable Bounds _bounds;
    mutable std::uint64_t _boundsVersion = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
