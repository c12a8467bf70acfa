#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

class GlStreamBuffer;
struct GpuMesh;

// Small meshes put into world space on the CPU and drawn together in one call, whatever their mesh
// and material (colours travel with the vertices), as engines batch small dynamic meshes. Drawn with
// the scene shader: the per-instance model matrix is left at identity.
class GlMeshBatch {
public:
    GlMeshBatch();
    GlMeshBatch(const GlMeshBatch&) = delete;
    GlMeshBatch& operator=(const GlMeshBatch&) = delete;
    ~GlMeshBatch();

    void Clear();
    // `mesh` must be batched() (its CPU copy is what gets transformed).
    void Add(const GpuMesh& mesh, const Mesh::SubMesh& range, const glm::mat4& model, const Color& color,
             const Color& emission);
    // A stand-in for a mesh too small on screen to show its shape: an octagon around `centre` spanned by
    // `right` and `up` (its radii along them), facing `normal` (unit length), whose rim normals lean
    // out by `bulge` (0: flat, 1: the side of a ball), so that the scene shader lights it as a rounded
    // thing. For a ball, the camera's right, up and toward-the-eye; for a flat patch, its own plane.
    void AddDisc(const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up, const glm::vec3& normal,
                 float bulge, const Color& color, const Color& emission);
    static constexpr int kDiscTriangles = 8;
    // One draw call for everything added since Clear; the scene program must be in use.
    void Draw();
    bool empty() const { return _indices.empty(); }

private:
    struct Vertex {
        float position[3];
        float normal[3];
        Color color;
        Color emission;
    };
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    unsigned _vao = 0;
    std::unique_ptr<GlStreamBuffer> _vbo, _ibo;
};

}  // namespace engine::gl
