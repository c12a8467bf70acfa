#pragma once

#include "engine/render/Mesh.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <string>

// Joins meshes placed by matrices into one mesh with submeshes, so a piece made of several shapes
// (a head with its nose and ears) is drawn by one renderer with one material per submesh.
// Placements must not mirror (a negative scale would turn the triangles inside out).
class MeshCombiner {
public:
    // Adds `part` to the current submesh.
    void Add(const engine::Mesh& part, const glm::mat4& placement = glm::mat4(1.0f));
    // Closes the current submesh (even when empty) and starts the next one.
    void NextSubMesh();
    // The joined mesh; the combiner starts over afterwards.
    engine::MeshPtr Build(std::string name);

private:
    engine::Mesh _mesh;
    std::uint32_t _subMeshStart = 0;
};

// Placement helpers for building templates.
glm::mat4 Place(const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f));
glm::mat4 Place(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale);
// A rotation whose forward (+Z) is `forward` (unit length); its roll keeps up as close to +Y as it can.
glm::quat FacingRotation(const glm::vec3& forward);
