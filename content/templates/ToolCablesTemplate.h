#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
class TemplateRegistry;

// The tools' cables at the scene's root: the jointed rope drawn as a tube, and the simple cable whose
// end follows the tool while its other end stays put below the chair. Both attach to the cable point
// of the tool in use (see BuildTool) and hide while a tool without a cable is in use.
engine::GameObject* BuildToolCables(engine::Scene& scene, engine::Transform* parent);

// One rope segment: a thin capsule with a rigid body on the "Rope" layer, which touches nothing.
engine::GameObject* BuildRopeSegment(engine::Scene& scene, engine::Transform* parent);

// "tool_cables", "rope_segment".
void RegisterToolCablesTemplates(TemplateRegistry& registry);
