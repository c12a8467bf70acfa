#pragma once

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

#include <array>
#include <string_view>
#include <vector>

class TemplateRegistry;

// Proportions of a set of teeth.
struct TeethStyle {
    float canineLength = 1.0f;  // above 1 the canines grow into fangs
};

// The teeth of a template, the gum of each quadrant and their materials, built once and shared by
// every copy.
struct TeethLayout {
    // Quadrant names in template order; their teeth have the tens digits 1, 2, 3 and 4.
    static constexpr std::array<std::string_view, 4> kGroups{"topRight", "topLeft", "botLeft", "botRight"};

    std::vector<ToothDesign> teeth;  // quadrant by quadrant, each from the midline outward
    std::array<engine::MeshPtr, 4> gums;
    engine::MaterialPtr enamel, gum;
};

// The 32 teeth of an adult mouth (without materials) around the origin, facing -Z: the upper arch above y = 0, the
// lower one below it. The patient's right (quadrants 1 and 4) is at -X.
TeethLayout AdultTeethLayout(const TeethStyle& style);
// The same teeth's places and crown shapes, without meshes.
std::vector<ToothDesign> AdultToothPlaces(const TeethStyle& style);
// Both arches bend round the vertical axis through (0, y, kArchCentreZ), where the tools swing; each
// tooth's front (local -Z) faces away from it.
inline constexpr float kArchCentreZ = 0.3f;

// A copy of the teeth: a Teeth root with its four quadrants, each tooth named "Tooth_<id>" with its
// healthy view and the issue views the mechanics provide.
engine::GameObject* BuildTeeth(engine::Scene& scene, engine::Transform* parent, const TeethLayout& layout,
                               const TemplateRegistry& registry);

// "teeth_adult" and "teeth_fangs".
void RegisterTeethTemplates(TemplateRegistry& registry);
