#pragma once

#include "content/templates/ToothDesign.h"
#include "engine/render/Material.h"

class TemplateRegistry;

// The dead tooth: the crown (discoloured, dull) with its roots below it, which the gum hides until the
// tooth is pulled. One submesh, so the healthy skin that replaces it covers the roots too. A coarser
// copy goes with it for small sizes on screen, as the crown's does.
engine::MeshPtr DeadToothMesh(const engine::Mesh& crown, int roots);

// The dead-tooth view of one tooth: a "Decay" object under the tooth, turned over about the tooth's Z so
// that its -Y points out of the socket, holding "DeadTooth" (the DeadTooth with its trigger box on the
// fragments' layer, around the crown) and, under it, the tooth model and the extractor that grips the
// crown's front while the tooth is pulled.
engine::GameObject* BuildDeadToothView(engine::Scene& scene, engine::Transform& tooth, const engine::MeshPtr& mesh,
                                       const engine::MaterialPtr& dead);

// Brings the dead-tooth view to every tooth the registry's teeth templates build.
void RegisterDeadToothView(TemplateRegistry& registry);
