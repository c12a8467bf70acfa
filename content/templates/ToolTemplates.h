#pragma once

#include "game/core/ToothIssue.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
class TemplateRegistry;

// Length of a tool's working capsule along the tool, tip centred: it touches up to half of it in front of
// and behind the tip.
inline constexpr float kToolBodyLength = 0.3f;

// The tools rig: a ToolsController over one tool per issue kind. Place it so that the movers' pivot
// (the rig's local (0, 0, -2)) sits behind the middle of the dental arch, the teeth facing the rig's -Z;
// the tips then reach forward (local -Z) to the teeth. For the shipped teeth (the front of the upper
// arch 1.15 in front of their origin, of the lower 1.06) that is the rig at the teeth's origin
// + (0, 0, 2.7), which the shipped tip depths (-1.85 and -1.76) match. Each tool looks different and
// carries its working volume at the tip.
engine::GameObject* BuildToolsRig(engine::Scene& scene, engine::Transform* parent);

// One tool: its mover, the tip with the targeting mark, the swapper that turns it toward its side and
// jaw, and the Tool with its trigger capsule and its look (which reaches from the tip toward -Z).
// Like every template, build it through Scene::Instantiate (or inside a scene builder), so that its
// components wake once the whole tool exists.
engine::GameObject* BuildTool(engine::Scene& scene, engine::Transform* parent, ToothIssueDefinition kind);

// The extractor's model drawn along +Z from its working end (z = 0) under `look`: its handles and its two
// hinged jaws, closed. The rig's extractor opens the jaws; the one on a gripped dead tooth keeps them shut.
struct ExtractorJaws {
    engine::Transform* top = nullptr;
    engine::Transform* bot = nullptr;
};
ExtractorJaws BuildExtractorModel(engine::Scene& scene, engine::Transform& look);

// "tools_rig".
void RegisterToolTemplates(TemplateRegistry& registry);
