#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

class TemplateRegistry;

// The plating of one crown cut into pieces: every face of the crown but the one in the gum goes to the
// nearest of a few centres spread over the part the tools reach (the front, the sides and the biting
// edge), so that the pieces wrap round the back too and together cover the whole visible tooth. In the
// tooth's own space.
struct GrillPlating {
    struct Piece {
        glm::vec3 centre{0.0f};  // the piece's place; its mesh is drawn about it
        engine::MeshPtr mesh;    // the crown's faces of this piece, a hair outside the crown
    };
    std::vector<Piece> pieces;
    float reach = 0.0f;  // radius of every piece's contact sphere
};

// Pieces per tooth: big enough to read as plates of the grill, enough that spraying them is a sweep.
inline constexpr int kGrillPiecesPerTooth = 12;

// The same crown always gives the same plating.
GrillPlating GrillPlatingOf(const engine::Mesh& crown, int pieces = kGrillPiecesPerTooth);

// The grill view of one tooth: a "GoldenGrill" object under the tooth holding the GoldenGrills layer
// and one "GrillPiece_<i>" child per piece (its renderer, a kinematic body and a trigger sphere on the
// fragments' layer), all of it invisible until sprayed.
engine::GameObject* BuildGrillsView(engine::Scene& scene, engine::Transform& tooth, const GrillPlating& plating,
                                    const engine::MaterialPtr& material);

// Brings the grill view to every tooth the registry's teeth templates build.
void RegisterGrillsView(TemplateRegistry& registry);
