#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// One tooth of a teeth template: its id, where it sits in its quadrant and the shape of its crown.
// The crown's biting surface is its local +Y (upper teeth are turned over), its front faces local -Z.
struct ToothDesign {
    int id = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::ToothShape shape;
    engine::MeshPtr mesh;  // the healthy crown, shared by every copy of the template
    // Seconds from a won stage to this tooth's sparkle, plus one: the teeth sparkle one after another.
    float stageFinishedDelay = 1.0f;
};

// Builds the view of one issue kind inside a tooth (as a child of `tooth`) and returns it, or returns
// null when that tooth has no view of the kind. Each issue mechanic brings its own.
using IssueViewBuilder =
    std::function<engine::GameObject*(engine::Scene&, engine::Transform& tooth, const ToothDesign&)>;
