#pragma once

#include "content/templates/PlaqueView.h"
#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

class TemplateRegistry;

// Droplets per tooth, spread over the front of the crown.
inline constexpr int kWaterDropletsPerTooth = 6;

// The water view of one tooth: a "SuckWater" object under the tooth holding the Water layer and one
// "Droplet_<i>" child per droplet (a glossy drop, a kinematic body and a trigger sphere on the
// fragments' layer), at the front spots of `shell`.
engine::GameObject* BuildWaterView(engine::Scene& scene, engine::Transform& tooth, const PlaqueShell& shell,
                                   const engine::MaterialPtr& material);

// Brings the water view to every tooth the registry's teeth templates build.
void RegisterWaterView(TemplateRegistry& registry);
