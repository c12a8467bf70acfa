#include "content/templates/EngravingTemplates.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"
#include "game/issues/engraving/Engraving.h"
#include "game/issues/engraving/EngravingConfig.h"
#include "game/issues/engraving/EngravingLayers.h"
#include "game/issues/engraving/EngravingView.h"
#include "game/issues/engraving/GemSpot.h"
#include "game/issues/plaque/LayerFragment.h"

namespace {

constexpr float kMarkOuter = 0.032f;  // the ring around a spot: about a gem's size
constexpr float kMarkInner = 0.022f;
constexpr float kMarkDot = 0.008f;
constexpr float kMarkLift = 0.004f;  // in front of the enamel, so the ring is never hidden in it

// A flat ring with a dot in its middle, facing -Z (out of the crown's front).
const engine::MeshPtr& MarkMesh() {
    static const engine::MeshPtr mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        m->name = "Gem Spot Mark";
        constexpr int kSegments = 20;
        auto ring = [&m](float inner, float outer) {
            const auto base = static_cast<std::uint32_t>(m->vertices.size());
            for (int i = 0; i < kSegments; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
                const glm::vec3 d(std::cos(a), std::sin(a), 0.0f);
                m->vertices.push_back(d * inner);
                m->vertices.push_back(d * outer);
                m->normals.insert(m->normals.end(), 2, glm::vec3(0, 0, -1));
            }
            for (int i = 0; i < kSegments; ++i) {
                const std::uint32_t a = base + 2 * i, b = base + 2 * ((i + 1) % kSegments);
                // Wound to face -Z.
                m->indices.insert(m->indices.end(), {a, b, a + 1, b, b + 1, a + 1});
            }
        };
        ring(kMarkInner, kMarkOuter);
        ring(0.0f, kMarkDot);
        return m;
    }();
    return mesh;
}

engine::MaterialPtr MarkMaterial() {
    static const engine::MaterialPtr material = [] {
        auto m = engine::Material::Create("Gem Spot Mark", {0.43f, 0.44f, 0.48f, 1});
        m->SetFloat("_Glossiness", 0.2f);
        return m;
    }();
    return material;
}

// The front of the crown at (x, y) of the tooth's space: where a line along +Z through that point first
// meets one of the crown's triangles (the front-most corner of the crown when it misses them all).
float FrontAt(const engine::Mesh& crown, float x, float y) {
    float front = crown.bounds().min.z;
    bool found = false;
    for (std::size_t t = 0; t + 2 < crown.indices.size(); t += 3) {
        const glm::vec3& a = crown.vertices[crown.indices[t]];
        const glm::vec3& b = crown.vertices[crown.indices[t + 1]];
        const glm::vec3& c = crown.vertices[crown.indices[t + 2]];
        // Barycentric coordinates of (x, y) in the triangle seen along Z.
        const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::abs(d) < 1e-12f) continue;
        const float u = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
        const float v = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
        if (u < 0.0f || v < 0.0f || u + v > 1.0f) continue;
        const float z = u * a.z + v * b.z + (1.0f - u - v) * c.z;
        front = found ? std::min(front, z) : z;
        found = true;
    }
    return front;
}

// The middle of the crown's front, where the pattern is spawned; x and y of the tooth's space.
glm::vec3 PatternOrigin(const engine::Mesh& crown) {
    const glm::vec3 c = crown.bounds().center();
    return {c.x, c.y, 0.0f};
}

}  // namespace

// The spots are given as the player sees them (x to the right, y up). An upper crown is turned over in
// its tooth, and the pattern on a lower one is turned over by its Engraving, so in the pattern's own
// space both read (-x, -y); the crown's surface is then looked up where the spot ends up on the crown.
engine::GameObject* BuildEngravingPattern(engine::Scene& scene, engine::Transform* parent, const ToothDesign& design,
                                          const EngravingPatternDesign& pattern) {
    engine::GameObject& root = scene.CreateObject("Pattern_" + pattern.id, parent);
    const glm::vec3 origin = design.mesh ? PatternOrigin(*design.mesh) : glm::vec3(0.0f);
    const float turn = Tooth::IsUpperJaw(design.id) ? 1.0f : -1.0f;  // the lower pattern's half turn
    for (const EngravingSpotDesign& spot : pattern.spots) {
        const glm::vec2 local(-spot.x, -spot.y);
        const glm::vec2 onCrown = glm::vec2(origin) + turn * local;
        const float front = design.mesh ? FrontAt(*design.mesh, onCrown.x, onCrown.y) : 0.0f;
        engine::GameObject& go = scene.CreateObject("GemSpot", &root.transform());
        go.transform().SetLocalPosition({local.x, local.y, front - kMarkLift});
        engine::GameObject& mark = scene.CreateObject("Mark", &go.transform());
        mark.AddComponent<engine::MeshRenderer>(MarkMesh(), MarkMaterial()).castShadows = false;
        go.AddComponent<GemSpot>();
    }
    root.AddComponent<EngravingView>().id = pattern.id;
    return &root;
}

engine::GameObject* BuildEngravingView(engine::Scene& scene, engine::Transform& tooth, const ToothDesign& design,
                                       const engine::MaterialPtr& enamel) {
    if (!design.mesh) return nullptr;
    engine::GameObject& view = scene.CreateObject("Engravings", &tooth);
    engine::GameObject& canvas = scene.CreateObject("GemCanvas", &view.transform());
    canvas.SetLayer(EngravingLayers::CanvasLayer());
    canvas.AddComponent<engine::MeshRenderer>(design.mesh, enamel);
    canvas.AddComponent<engine::MeshCollider>().SetSharedMesh(design.mesh);
    engine::GameObject& spawn = scene.CreateObject("PatternSpawn", &view.transform());
    spawn.transform().SetLocalPosition(PatternOrigin(*design.mesh));

    // The crown's touch area, on the pieces' contact layer: the engraver works (and stresses the client)
    // while it rests on the tooth. Apart from the canvas, whose gems must stay out of any body.
    engine::GameObject& touch = scene.CreateObject("TouchArea", &view.transform());
    touch.SetLayer(LayerFragment::ContactLayer());
    touch.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& area = touch.AddComponent<engine::BoxCollider>();
    area.SetIsTrigger(true);
    area.SetCenter(design.mesh->bounds().center());
    area.SetSize(design.mesh->bounds().size());

    Engraving& engraving = view.AddComponent<Engraving>();
    engraving.touchArea = &area;
    engraving.viewSpawnTramsform = &spawn.transform();
    engraving.gemCanvasTransform = &canvas.transform();
    engraving.patternTemplate = [design](engine::Scene& s, engine::Transform* parent,
                                         const EngravingPatternDesign& pattern) {
        return BuildEngravingPattern(s, parent, design, pattern);
    };
    return &view;
}

void RegisterEngravingView(TemplateRegistry& registry) {
    registry.SetIssueViewBuilder(ToothIssueDefinition::Engravings,
                                 [enamel = registry.Material("tooth_enamel")](
                                     engine::Scene& scene, engine::Transform& tooth, const ToothDesign& design) {
                                     return BuildEngravingView(scene, tooth, design, enamel);
                                 });
}
