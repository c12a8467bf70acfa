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
    // A round, camera-facing stand-in for a mesh too small on screen to show its shape: an octagon of
    // `radius` around `centre` whose normals bulge toward the viewer like the front of a ball, so that
    // the scene shader lights it as one. `right`, `up` and `toEye` are the camera's, unit length.
    void AddDisc(const glm::vec3& centre, float radius, const glm::vec3& right, const glm::vec3& up,
                 const glm::vec3& toEye, const Color& color, const Color& emission);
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
