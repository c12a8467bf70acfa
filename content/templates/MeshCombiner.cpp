/*
 * Appends transformed copies of meshes to one growing mesh and closes index ranges as submeshes
 * along the way. Add and NextSubMesh share that mesh and the start of the open range; Build hands
 * the result over and resets both. The free functions make placement matrices and facing
 * rotations.
 */
#include "content/templates/MeshCombiner.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

void MeshCombiner::Add(const engine::Mesh& part, const glm::mat4& placement) {
    const auto base = static_cast<std::uint32_t>(_mesh.vertices.size());
    // The inverse transpose keeps normals square to the surface under uneven scale; a zero scale
    // has no inverse and would spoil them.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(placement));
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        _mesh.vertices.push_back(glm::vec3(placement * glm::vec4(part.vertices[i], 1.0f)));
        const glm::vec3 n = i < part.normals.size() ? part.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        _mesh.normals.push_back(glm::normalize(normalMatrix * n));
        _mesh.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0.0f));
    }
    for (std::uint32_t index : part.indices) _mesh.indices.push_back(base + index);
}

void MeshCombiner::NextSubMesh() {
    const auto end = static_cast<std::uint32_t>(_mesh.indices.size());
    // Start and count: 36 indices followed by 24 more give {0, 36} and {36, 24}.
    _mesh.subMeshes.push_back({_subMeshStart, end - _subMeshStart});
    _subMeshStart = end;
}

engine::MeshPtr MeshCombiner::Build(std::string name) {
    // A mesh with submeshes covers every index; a lone open submesh is simply the whole mesh.
    if (!_mesh.subMeshes.empty() && _subMeshStart < _mesh.indices.size()) NextSubMesh();
    auto mesh = std::make_shared<engine::Mesh>(std::move(_mesh));
    mesh->name = std::move(name);
    mesh->MarkChanged();
    _mesh = engine::Mesh{};
    _subMeshStart = 0;
    return mesh;
}

glm::mat4 Place(const glm::vec3& position, const glm::vec3& scale) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

glm::mat4 Place(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::quat(glm::radians(eulerDegrees))) *
           glm::scale(glm::mat4(1.0f), scale);
}

glm::quat FacingRotation(const glm::vec3& forward) {
    // Close to vertical, +Y is nearly parallel to forward and their cross product shrinks toward
    // zero, so +X takes over.
    const glm::vec3 hint = std::abs(forward.y) > 0.95f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 right = glm::normalize(glm::cross(hint, forward));
    const glm::vec3 up = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, up, forward));
}
