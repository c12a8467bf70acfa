#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class TemplateRegistry;

// A broken crown, in the tooth's own space: the stump (the crown cut off along a jagged line a little
// below half its height) and the loose pieces heaped where the rest of it was, in two rows of three
// across, two deep.
struct BrokenTooth {
    struct Piece {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        int look = 0;  // which of the chunk meshes
    };
    engine::MeshPtr stump;
    std::vector<Piece> pieces;
};

inline constexpr int kDestructionPiecesPerTooth = 12;

BrokenTooth BrokenToothOf(const engine::Mesh& crown, const engine::ToothShape& shape);

// The destruction view of one tooth: a "Destruction" object under the tooth holding the Destruction
// layer, the "Stump" and one "Piece_<i>" child per loose piece (a rough chunk, a kinematic body and a
// trigger sphere on the fragments' layer).
engine::GameObject* BuildDestructionView(engine::Scene& scene, engine::Transform& tooth, const BrokenTooth& broken,
                                         const engine::MaterialPtr& material);

// Brings the destruction view to every tooth the registry's teeth templates build.
void RegisterDestructionView(TemplateRegistry& registry);
