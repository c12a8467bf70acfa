#pragma once

#include <vector>

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

class TemplateRegistry;

// The look of a bracket, shared by the braces on the teeth and the one the inserter carries: a steel
// plate with four tie wings and a coloured elastic over the slot (two submeshes: steel, elastic).
struct BracketLook {
    engine::MeshPtr mesh;
    engine::MeshPtr ghostMesh;                   // the placeholder's plain block of the bracket's size
    std::vector<engine::MaterialPtr> materials;  // steel, elastic
    engine::MaterialPtr ghost;                   // the see-through, lit-from-within placeholder
    engine::MaterialPtr wire;
    float width = 0.0f;  // across the tooth: the wires leave from its two edges
};
const BracketLook& Bracket();

// The braces view of one tooth: a "Braces" object on the middle of the crown's front holding the Braces
// component and its touch area (a trigger box on the pieces' contact layer, which meets only the tools;
// off until the ghost shows),
// with the ghost, the bracket and the two wire pieces under it.
engine::GameObject* BuildBracesView(engine::Scene& scene, engine::Transform& tooth, const ToothDesign& design);

// Brings the braces view to every tooth the registry's teeth templates build.
void RegisterBracesView(TemplateRegistry& registry);
