#pragma once

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

class TemplateRegistry;
struct EngravingPatternDesign;

// The engraving view of one tooth: an "Engravings" object holding the Engraving, the gem canvas (the
// crown drawn in the tooth's skin, with a mesh collider on the canvases' layer, which takes the placed
// gems as children) and the point on the crown's front the pattern is spawned under. The canvas shows
// `enamel` until the tooth skin is applied.
engine::GameObject* BuildEngravingView(engine::Scene& scene, engine::Transform& tooth, const ToothDesign& design,
                                       const engine::MaterialPtr& enamel = nullptr);

// A pattern's view for the crown of `design`: an EngravingView with a GemSpot per spot, each on the
// crown's surface with a ring marking it.
engine::GameObject* BuildEngravingPattern(engine::Scene& scene, engine::Transform* parent, const ToothDesign& design,
                                          const EngravingPatternDesign& pattern);

// Brings the engraving view to every tooth the registry's teeth templates build.
void RegisterEngravingView(TemplateRegistry& registry);
