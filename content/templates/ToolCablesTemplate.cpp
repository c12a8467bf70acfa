#include "content/templates/ToolCablesTemplate.h"

#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/TubeRenderer.h"
#include "game/tools/Cable.h"
#include "game/tools/Rope.h"
#include "game/tools/ToolCableController.h"

namespace {

// The segments only pull on each other: touching the teeth or the face would snag the rope and cost
// contacts in every frame.
int RopeLayer() {
    engine::PhysicsLayers& layers = engine::PhysicsLayers::Global();
    const int rope = layers.Add("Rope");
    if (rope >= 0)
        for (int other = 0; other < engine::PhysicsLayers::kMaxLayers; ++other) layers.SetCollision(rope, other, false);
    return rope;
}

// A soft grey-blue, like the coiled hose of a dental unit; a little gloss so it reads as round.
engine::MaterialPtr CableMaterial() {
    static const engine::MaterialPtr material = [] {
        auto m = engine::Material::Create("Tool Cable", {0.62f, 0.70f, 0.80f, 1.0f});
        m->SetFloat("_Glossiness", 0.45f);
        return m;
    }();
    return material;
}

}  // namespace

engine::GameObject* BuildRopeSegment(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& segment = scene.CreateObject("RopeSegment", parent);
    if (const int layer = RopeLayer(); layer >= 0) segment.SetLayer(layer);
    segment.transform().SetLocalScale({0.03f, 0.06f, 0.03f});  // a capsule 2 high: 0.12 long
    segment.AddComponent<engine::CapsuleCollider>();
    // Air drag calms the swing of so light a chain after a quick stroke of the tool.
    segment.AddComponent<engine::Rigidbody>().SetDrag(0.5f);
    return &segment;
}

engine::GameObject* BuildToolCables(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateObject("ToolCables", parent);

    engine::GameObject& rope = scene.CreateObject("Rope", &root.transform());
    scene.CreateObject("Tube", &rope.transform()).AddComponent<engine::TubeRenderer>().castShadows = false;
    auto& r = rope.AddComponent<Rope>();
    r.RoapSegmentTemplate = &BuildRopeSegment;
    r.CableMaterial = CableMaterial();
    r.Radius = 0.028f;
    r.SegmentsCount = 10;  // each joint costs solver time every step: enough for a smooth curve
    r.SegmentLength = 1.0f;
    r.SegmentMass = 0.1f;
    r.AngularDrag = 3.0f;
    r.Spring = 0.05f;
    r.Damper = 0.02f;
    r.TwistLimit = 20.0f;

    // The simple cable's two ends; nothing is drawn between them (the rope is what shows).
    engine::GameObject& cable = scene.CreateObject("Cable", &root.transform());
    auto& c = cable.AddComponent<Cable>();
    c.ControllSegment = &scene.CreateObject("ControllSegment", &cable.transform()).transform();
    cable.AddComponent<ToolCableController>().sceneAttachedSegment =
        &scene.CreateObject("SceneAttachedSegment", &cable.transform()).transform();
    cable.SetActive(false);  // until a tool with a cable is in use
    return &root;
}

void RegisterToolCablesTemplates(TemplateRegistry& registry) {
    registry.Register("tool_cables", &BuildToolCables);
    registry.Register("rope_segment", &BuildRopeSegment);
}
