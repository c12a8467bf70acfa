#include "content/templates/BracesView.h"

#include <algorithm>
#include <cmath>

#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/plaque/LayerFragment.h"

namespace {

constexpr float kBracketWidth = 0.14f;
constexpr float kBracketHeight = 0.13f;
constexpr float kPlateDepth = 0.025f;
constexpr float kWireRadius = 0.016f;
// Where on the crown the bracket sits: a little past the middle toward the biting edge, clear of the gum.
constexpr float kHeightOnCrown = 0.56f;
// The touch area is a little larger than the bracket, so the tool's tip finds it on a crooked tooth.
constexpr float kTouchMargin = 1.6f;

engine::MaterialPtr Make(const char* name, const engine::Color& color, float gloss,
                         const engine::Color& emission = {0, 0, 0, 1}) {
    auto m = engine::Material::Create(name, color);
    m->SetFloat("_Glossiness", gloss);
    m->SetColor(engine::Material::kEmissionColor, emission);
    return m;
}

BracketLook MakeBracket() {
    BracketLook look;
    look.width = kBracketWidth;
    MeshCombiner mesh;
    const engine::MeshPtr box = engine::Primitives::Box();
    // Steel: the plate against the tooth, the four wings in front of it and the slot's bar across.
    mesh.Add(*box, Place({0, 0, 0}, {kBracketWidth, kBracketHeight, kPlateDepth}));
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) mesh.Add(*box, Place({x * 0.042f, y * 0.04f, -0.022f}, {0.04f, 0.04f, 0.025f}));
    mesh.Add(*box, Place({0, 0, -0.018f}, {kBracketWidth, 0.03f, 0.018f}));
    mesh.NextSubMesh();
    // The elastic: a bright square over the middle, the part that reads on a phone.
    mesh.Add(*box, Place({0, 0, -0.032f}, {0.075f, 0.075f, 0.02f}));
    look.mesh = mesh.Build("Bracket");
    // The ghost is one plain block: overlapping see-through parts would show their seams.
    look.ghostMesh = engine::Primitives::Box({kBracketWidth, kBracketHeight, 0.04f});
    look.materials = {Make("Braces Steel", {0.55f, 0.58f, 0.64f, 1}, 0.9f),
                      Make("Braces Elastic", {0.95f, 0.25f, 0.55f, 1}, 0.6f, {0.25f, 0.05f, 0.12f, 1})};
    look.ghost = Make("Braces Ghost", {0.45f, 0.90f, 1.00f, 0.85f}, 0.3f, {0.30f, 0.60f, 0.75f, 1});
    look.wire = Make("Braces Wire", {0.45f, 0.48f, 0.54f, 1}, 0.9f);
    return look;
}

// The wire piece: a thin rod from its origin along +Z, one unit long; the brace stretches it to meet
// its neighbour's.
const engine::MeshPtr& WireMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshCombiner combiner;
        combiner.Add(*engine::Primitives::Cylinder(0.5f, 1.0f, 8),
                     Place({0, 0, 0.5f}, {90, 0, 0}, {2 * kWireRadius, 1.0f, 2 * kWireRadius}));
        return combiner.Build("Braces Wire");
    }();
    return mesh;
}

// The middle of the crown's front at the bracket's height, in the tooth's space: the front-most point
// of the crown near its vertical middle line.
glm::vec3 FrontSpot(const engine::Mesh& crown) {
    const engine::Bounds b = crown.bounds();
    const float y = b.min.y + kHeightOnCrown * (b.max.y - b.min.y);
    const float nearX = 0.2f * b.size().x, nearY = 0.12f * b.size().y;
    float front = b.min.z;
    bool found = false;
    for (const glm::vec3& v : crown.vertices) {
        if (std::abs(v.x - b.center().x) > nearX || std::abs(v.y - y) > nearY) continue;
        front = found ? std::min(front, v.z) : v.z;
        found = true;
    }
    return {b.center().x, y, front};
}

engine::GameObject& Piece(engine::Scene& scene, engine::Transform& parent, const char* name,
                          const engine::MeshPtr& mesh, std::vector<engine::MaterialPtr> materials) {
    engine::GameObject& go = scene.CreateObject(name, &parent);
    auto& renderer = go.AddComponent<engine::MeshRenderer>(mesh);
    renderer.SetSharedMaterials(std::move(materials));
    renderer.castShadows = false;
    return go;
}

}  // namespace

const BracketLook& Bracket() {
    static const BracketLook look = MakeBracket();
    return look;
}

engine::GameObject* BuildBracesView(engine::Scene& scene, engine::Transform& tooth, const ToothDesign& design) {
    if (!design.mesh) return nullptr;
    const BracketLook& look = Bracket();
    engine::GameObject& view = scene.CreateObject("Braces", &tooth);
    // The plate's back rests on the enamel.
    view.transform().SetLocalPosition(FrontSpot(*design.mesh) - glm::vec3(0, 0, 0.5f * kPlateDepth));
    view.SetLayer(LayerFragment::ContactLayer());
    view.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& touch = view.AddComponent<engine::BoxCollider>();
    touch.SetIsTrigger(true);
    touch.SetSize(glm::vec3(kBracketWidth, kBracketHeight, 0.06f) * kTouchMargin);
    touch.SetCenter({0, 0, -0.02f});

    engine::Transform& v = view.transform();
    engine::GameObject& ghost = Piece(scene, v, "Ghost", look.ghostMesh, {look.ghost});
    engine::GameObject& bracket = Piece(scene, v, "Bracket", look.mesh, look.materials);
    // As for an upper tooth, whose space is turned over: its right neighbour lies toward its local -X.
    engine::GameObject& left = Piece(scene, v, "LeftWire", WireMesh(), {look.wire});
    left.transform().SetLocalPosition({0.5f * kBracketWidth, 0, -0.018f});
    engine::GameObject& right = Piece(scene, v, "RightWire", WireMesh(), {look.wire});
    right.transform().SetLocalPosition({-0.5f * kBracketWidth, 0, -0.018f});

    // Added after its pieces, which it hides when it wakes.
    Braces& braces = view.AddComponent<Braces>();
    braces.placeholderObject = &ghost;
    braces.baseObject = &bracket;
    braces.leftWireObject = &left;
    braces.rightWireObject = &right;
    return &view;
}

void RegisterBracesView(TemplateRegistry& registry) {
    registry.SetIssueViewBuilder(ToothIssueDefinition::Braces, &BuildBracesView);
}
