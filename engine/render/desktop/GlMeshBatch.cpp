/*
 * Collects small meshes and discs as world-space triangles in one vertex and one index list, then
 * uploads both and draws them in a single call. Add and AddDisc append vertices first and then
 * indices shifted by the number of vertices already there. Draw leaves the lists as they are, so
 * Clear has to start each new batch.
 */
#include "engine/render/desktop/GlMeshBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/render/desktop/Gl.h"
#include "engine/render/desktop/GlMeshCache.h"
#include "engine/render/desktop/GlStreamBuffer.h"

namespace engine::gl {

GlMeshBatch::GlMeshBatch()
    : _vbo(std::make_unique<GlStreamBuffer>()), _ibo(std::make_unique<GlStreamBuffer>(GL_ELEMENT_ARRAY_BUFFER)) {
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    _vbo->Bind();
    _ibo->Bind();  // recorded in the vertex array
    auto slot = [](unsigned index, int size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    slot(kPositionSlot, 3, offsetof(Vertex, position));
    slot(kNormalSlot, 3, offsetof(Vertex, normal));
    slot(kColorSlot, 4, offsetof(Vertex, color));
    slot(kEmissionSlot, 4, offsetof(Vertex, emission));
    // Unbound so that a later element buffer binding does not replace the one recorded here.
    glBindVertexArray(0);
}

GlMeshBatch::~GlMeshBatch() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void GlMeshBatch::Clear() {
    _vertices.clear();
    _indices.clear();
}

void GlMeshBatch::Add(const GpuMesh& mesh, const Mesh::SubMesh& range, const glm::mat4& model, const Color& color,
                      const Color& emission) {
    // With 100 vertices already collected, the mesh's index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const glm::mat3 m(model);
    // Normals by the inverse transpose of a rotation with scale: each axis divided by its squared scale.
    const glm::vec3 scale2 =
        glm::max(glm::vec3(glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])), glm::vec3(1e-12f));
    // Six floats per vertex, position then normal. All the mesh's vertices are copied even when
    // the range uses only some of them.
    const std::vector<float>& src = mesh.cpuVertices;
    for (std::size_t i = 0; i + 6 <= src.size(); i += 6) {
        const glm::vec3 p = glm::vec3(model * glm::vec4(src[i], src[i + 1], src[i + 2], 1.0f));
        // With scale (2, 1, 1) the normal (1, 1, 0) becomes (0.25, 1, 0), then (0.5, 1, 0) through
        // the matrix. The result is not unit length. The floor on scale2 keeps an axis scaled to
        // zero from dividing by zero.
        const glm::vec3 n = m * (glm::vec3(src[i + 3], src[i + 4], src[i + 5]) / scale2);
        _vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, color, emission});
    }
    const auto first = mesh.cpuIndices.begin() + range.indexStart;
    std::transform(first, first + range.indexCount, std::back_inserter(_indices),
                   [base](std::uint32_t i) { return base + i; });
}

void GlMeshBatch::AddDisc(const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up,
                          const glm::vec3& normal, float bulge, const Color& color, const Color& emission) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    auto vertex = [&](const glm::vec3& p, const glm::vec3& n) {
        _vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, color, emission});
    };
    vertex(centre, normal);
    // Clockwise seen from `normal`'s side, the winding that faces the viewer when it faces them.
    const float turn = glm::dot(glm::cross(right, up), normal) > 0.0f ? 1.0f : -1.0f;
    // The rim's directions, worked out once: a mouth's worth of small pieces are discs every frame.
    static const auto kRim = [] {
        std::array<glm::vec2, kDiscTriangles> rim{};
        for (int k = 0; k < kDiscTriangles; ++k) {
            const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(kDiscTriangles);
            rim[static_cast<std::size_t>(k)] = {std::cos(a), std::sin(a)};
        }
        return rim;
    }();
    // The part of a rim normal along `normal`: a bulge of 0.6 gives 0.8, so both parts together
    // have length 1. A bulge above 1 gives 0 instead of the root of a negative number.
    const glm::vec3 lift = normal * std::sqrt(std::max(0.0f, 1.0f - bulge * bulge));
    for (const glm::vec2& rim : kRim) {
        // A negative turn walks the rim the other way round, which flips the winding.
        const glm::vec3 radial = right * rim.x + up * (turn * rim.y);
        const float length = glm::length(radial);
        const glm::vec3 out = length > 0.0f ? radial / length : normal;
        vertex(centre + radial, glm::normalize(out * bulge + lift));
    }
    // A fan around the centre vertex at base; the last triangle (k = 7) wraps round to the first
    // rim vertex, base + 1.
    for (std::uint32_t k = 0; k < kDiscTriangles; ++k)
        _indices.insert(_indices.end(), {base, base + 1 + k, base + 1 + (k + 1) % kDiscTriangles});
}

void GlMeshBatch::Draw() {
    if (_indices.empty()) return;
    // Comes before the uploads because the element buffer binding belongs to the bound vertex
    // array.
    glBindVertexArray(_vao);
    _vbo->Upload(_vertices.data(), _vertices.size() * sizeof(Vertex));
    _ibo->Upload(_indices.data(), _indices.size() * sizeof(std::uint32_t));
    // The vertices are in world space already.
    for (unsigned column = 0; column < 4; ++column) {
        glm::vec4 identity(0.0f);
        identity[static_cast<int>(column)] = 1.0f;
        // This vertex array enables no arrays for the model slots, so the shader reads these
        // constant values, one matrix column per slot. They are context state, not part of the
        // vertex array, hence set at each draw.
        glVertexAttrib4f(kModelSlot + column, identity.x, identity.y, identity.z, identity.w);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::gl
