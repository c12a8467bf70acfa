#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

class TemplateRegistry;

// Where the fragments of one tooth's plaque sit: spread evenly over the crown (all but the face that
// meets the gum and the one toward the tongue), in the tooth's own space. The front ones, in front of the crown's
// middle (local z < 0, the side that faces out of the mouth), are the ones the layer counts.
struct PlaqueShell {
    struct Spot {
        glm::vec3 position{0.0f};
        // The fragment's forward (+Z) points into the tooth, so its push back launches it outward.
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool front = false;
    };
    std::vector<Spot> spots;
    float radius = 0.0f;  // of every fragment (its collider and its look)
};

// Fragments per tooth: enough for a crust that reads as one, few enough that a mouth full of plaque
// (32 teeth) stays cheap to simulate.
inline constexpr int kPlaqueFragmentsPerTooth = 64;

// The shell of a crown, sampled from its mesh (the points farthest from those already taken, starting
// at the middle of the front): the same crown always gives the same shell.
PlaqueShell PlaqueShellOf(const engine::Mesh& crown, int fragments = kPlaqueFragmentsPerTooth);

// The plaque view of one tooth: a "Plaque" object under the tooth holding the Decay layer and one child
// per fragment (a small blob renderer, a kinematic body and a trigger sphere on the fragments' layer).
engine::GameObject* BuildPlaqueView(engine::Scene& scene, engine::Transform& tooth, const PlaqueShell& shell,
                                    const engine::MaterialPtr& material);

// The name of the material a plaque view is built with, before a stage rolls its colour.
inline constexpr const char* kPlaqueAuthoredMaterial = "plaque_yellow";

// Brings the plaque view to every tooth the registry's teeth templates build.
void RegisterPlaqueView(TemplateRegistry& registry);
