#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class TemplateRegistry;

// A crown cut into a grid of square cells seen from the front (the crown's width across, its height up
// to the biting edge; each cell as deep as the crown), in the tooth's own space. The wanted shape is a
// point: the cells of the half by the gum and those of a wedge narrowing to the middle of the biting
// edge stay, the cells of the two corners beside the wedge are to be ground off.
struct SharpeningCells {
    struct Cell {
        glm::vec3 position{0.0f};
        bool toRemove = false;
    };
    std::vector<Cell> cells;
    float spacing = 0.0f;  // between neighbouring cells' centres
    engine::MeshPtr mesh;  // one cell's look, shared by the crown's cells
};

// The grid's pitch: a front incisor is about 8 cells wide.
inline constexpr float kSharpeningCellSize = 0.04f;
// A cell's collider is authored at four pitches on a cell object of a quarter size: its support is
// looked for within twice that authored radius, eight pitches (a cell to be ground off stays while
// more than nine attached ones are that near, so a corner holds while the tool grinds it and falls
// when about half of the tooth's cells to grind are gone), while in the world it reaches one pitch,
// so the tool takes a small patch at once and neighbouring colliders overlap little.
inline constexpr float kSharpeningReachOfSpacing = 4.0f;
inline constexpr float kSharpeningCellScale = 0.25f;

SharpeningCells SharpeningCellsOf(const engine::ToothShape& crown, float cellSize = kSharpeningCellSize);

// The sharpening view of one tooth: a "ShapeChange" object under the tooth holding the Sharpening layer
// and one "Fragment_<i>" child per cell (its look, a kinematic body and a trigger sphere on the
// fragments' layer). Every cell starts in the tooth's own material.
engine::GameObject* BuildSharpeningView(engine::Scene& scene, engine::Transform& tooth, const SharpeningCells& cells,
                                        const engine::MaterialPtr& material);

// Brings the sharpening view to every tooth the registry's teeth templates build.
void RegisterSharpeningView(TemplateRegistry& registry);
