#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::gl {

// Vertex attribute slots shared by the mesh buffers and the scene shader.
enum AttributeSlot : unsigned {
    kPositionSlot = 0,
    kNormalSlot = 1,
    kModelSlot = 2,  // four slots, one column each
    kColorSlot = 6,
    kEmissionSlot = 7,
};

// A mesh on the GPU: positions and normals interleaved, 32-bit indices, and a vertex array that also
// enables the per-instance slots (the renderer points them into its instance buffer per batch).
struct GpuMesh {
    // Meshes up to this many vertices are drawn merged on the CPU (see GlMeshBatch) rather than
    // instanced: a software GL pays more for each instance than for each vertex.
    static constexpr std::size_t kBatchVertices = 256;

    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    std::uint32_t indexCount = 0;
    std::vector<Mesh::SubMesh> subMeshes;  // never empty; ranges clamped to the indices
    // For meshes that batch: positions and normals interleaved, and the checked indices.
    std::vector<float> cpuVertices;
    std::vector<std::uint32_t> cpuIndices;
    bool batched() const { return !cpuVertices.empty(); }
    // The middle of the mesh's box and its largest half size, in the mesh's space (batched meshes only).
    glm::vec3 boundsCentre{0.0f};
    float boundsRadius = 0.0f;
    glm::vec3 boundsHalf{0.0f};  // half sizes of the box
    // Much thinner along its Z than across: a patch, drawn small as a disc in its own plane.
    bool flatAlongZ = false;

    Mesh::SubMesh subMesh(std::size_t i) const { return subMeshes[i < subMeshes.size() ? i : subMeshes.size() - 1]; }
};

// Keeps one upload per shared mesh, redone when its version changes and dropped once the mesh is
// gone. Meshes a renderer owns by value (tubes) are uploaded every frame into a pool instead, since
// their address says nothing about whether they are still the same mesh. Needs a current GL context.
class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // Null for a mesh with nothing to draw.
    const GpuMesh* Shared(const MeshPtr& mesh);
    const GpuMesh* Transient(const Mesh& mesh);
    // Frees the uploads of meshes that no longer exist and recycles this frame's transient uploads.
    void EndFrame();

    std::size_t sharedCount() const { return _shared.size(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    static bool Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> _shared;
    std::deque<GpuMesh> _transient;  // a deque: the frame's earlier uploads stay where they are as it grows
    std::size_t _transientUsed = 0;
};

}  // namespace engine::gl
