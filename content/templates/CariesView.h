#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

class TemplateRegistry;

// Where a crown's caries hole sits, in the tooth's own space: on the front face (the side that faces
// out of the mouth, local -Z), halfway up the part of the crown above the gum.
struct CariesSpot {
    glm::vec3 position{0.0f};  // on the surface
    // Forward (+Z) points into the tooth.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float radius = 0.0f;  // of the dark inside, on the surface
};

// Filling spots per hole: a square of four, whose full blobs cover the whole hole between them.
inline constexpr int kCariesFillSpots = 4;

CariesSpot CariesSpotOf(const engine::Mesh& crown);

// The broken tooth: the crown (submesh 0) with the dark inside of its hole (submesh 1). A coarser copy
// goes with it for small sizes on screen, as the crown's does.
engine::MeshPtr BrokenToothMesh(const engine::Mesh& crown, const CariesSpot& spot);

// The caries view of one tooth: a "Caries" object under the tooth holding the broken tooth ("Broken",
// drawn with the enamel and this view's own copy of `inside`) and the hole ("Hole": the Hole with its
// trigger sphere, and one "Fill_<i>" child per filling spot, each with its trigger sphere and the blob of
// filling that grows in it). The hole and its spots are on the fragments' physics layer.
engine::GameObject* BuildCariesView(engine::Scene& scene, engine::Transform& tooth, const CariesSpot& spot,
                                    const engine::MeshPtr& broken, const engine::MaterialPtr& enamel,
                                    const engine::MaterialPtr& inside, const engine::MaterialPtr& filling);

// Brings the caries view to every tooth the registry's teeth templates build.
void RegisterCariesView(TemplateRegistry& registry);
