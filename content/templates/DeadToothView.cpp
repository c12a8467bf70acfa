#include "content/templates/DeadToothView.h"

#include <algorithm>
#include <map>
#include <memory>

#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "content/templates/ToolTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/feedback/ToothFixedBlingController.h"
#include "game/issues/plaque/LayerFragment.h"

namespace {

// The roots: long drops under the crown's foot, each this share of the crown's width and depth across
// and this long below it.
constexpr float kRootWidth = 0.42f;
constexpr float kRootDepth = 0.55f;
constexpr float kRootLength = 0.3f;
// The touch area is a little larger than the crown, so the tool's tip finds it on a crooked tooth.
constexpr float kTouchMargin = 1.15f;
// How far the tooth swings out of the mouth, toward the viewer, at the middle of the swap.
constexpr float kSwingOut = 0.9f;
// The extractor grips the crown's front a little toward the biting edge and leans that way, out of the
// gap between the jaws.
constexpr float kGripHeight = 0.15f;     // share of the crown's height above its middle
constexpr float kExtractorLean = 25.0f;  // degrees

// Turned over about Z: X and Y change sign, Z stays.
const glm::quat kTurnedOver = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f));

engine::MeshPtr DeadOf(const engine::Mesh& crown, int roots, int longitude, int latitude) {
    const engine::Bounds b = crown.bounds();
    const glm::vec3 size = b.size();
    MeshCombiner combiner;
    combiner.Add(crown);
    const engine::MeshPtr drop = engine::Primitives::Sphere(0.5f, longitude, latitude);
    const glm::vec3 rootSize(kRootWidth * size.x / static_cast<float>(roots), 2.0f * kRootLength, kRootDepth * size.z);
    for (int i = 0; i < roots; ++i) {
        const float across = roots == 1 ? 0.0f : (static_cast<float>(i) - 0.5f) * 0.5f * size.x;
        combiner.Add(*drop, Place({b.center().x + across, b.min.y, b.center().z}, rootSize));
    }
    return combiner.Build("Dead Tooth");
}

}  // namespace

engine::MeshPtr DeadToothMesh(const engine::Mesh& crown, int roots) {
    roots = std::max(roots, 1);
    engine::MeshPtr mesh = DeadOf(crown, roots, 12, 8);
    if (crown.lowDetail) {
        mesh->lowDetail = DeadOf(*crown.lowDetail, roots, 6, 4);
        mesh->lowDetailBelowPixels = crown.lowDetailBelowPixels;
    }
    return mesh;
}

engine::GameObject* BuildDeadToothView(engine::Scene& scene, engine::Transform& tooth, const engine::MeshPtr& mesh,
                                       const engine::MaterialPtr& dead) {
    engine::GameObject& view = scene.CreateObject("Decay", &tooth);
    view.transform().SetLocalRotation(kTurnedOver);

    // The moving tooth rests at the view's origin; its box is the crown's (the roots are in the gum).
    engine::GameObject& moving = scene.CreateObject("DeadTooth", &view.transform());
    moving.SetLayer(LayerFragment::ContactLayer());
    moving.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    const engine::Bounds crown = mesh->bounds();
    const glm::vec3 crownSize(crown.size().x, crown.max.y - (crown.min.y + kRootLength), crown.size().z);
    const glm::vec3 crownCentre(crown.center().x, crown.max.y - 0.5f * crownSize.y, crown.center().z);
    auto& touch = moving.AddComponent<engine::BoxCollider>();
    touch.SetIsTrigger(true);
    touch.SetSize(crownSize * kTouchMargin);
    touch.SetCenter(kTurnedOver * crownCentre);

    // The model, turned back: in its space the crown bites along +Y and faces the viewer with -Z.
    engine::GameObject& model = scene.CreateObject("Model", &moving.transform());
    model.transform().SetLocalRotation(kTurnedOver);
    model.AddComponent<engine::MeshRenderer>(mesh, dead);
    // Back in place, the new tooth flashes like any tooth whose last issue is fixed.
    model.AddComponent<ToothFixedBlingController>();

    engine::GameObject& extractor = scene.CreateObject("Extractor", &model.transform());
    extractor.transform().SetLocalPosition({crownCentre.x, crownCentre.y + kGripHeight * crownSize.y, crown.min.z});
    // The model reaches along its +Z from the working end: turned toward the viewer, leaning toward the
    // biting edge.
    extractor.transform().SetLocalEulerAngles({kExtractorLean, 180.0f, 0.0f});
    BuildExtractorModel(scene, extractor.transform());

    // Added after its pieces, which it finds (the model's renderer first) and hides when it wakes.
    DeadTooth& deadTooth = moving.AddComponent<DeadTooth>();
    deadTooth.extractorView = &extractor;
    deadTooth.SetAnimationAmount(kSwingOut);
    return &view;
}

void RegisterDeadToothView(TemplateRegistry& registry) {
    // One dead tooth per crown mesh, shared by every copy of the tooth (and keeping its crown alive).
    auto built = std::make_shared<std::map<engine::MeshPtr, engine::MeshPtr>>();
    const engine::MaterialPtr dead = registry.Material("dead_tooth");
    registry.SetIssueViewBuilder(
        ToothIssueDefinition::Decay,
        [built, dead](engine::Scene& scene, engine::Transform& tooth,
                      const ToothDesign& design) -> engine::GameObject* {
            if (!design.mesh) return nullptr;
            auto it = built->find(design.mesh);
            if (it == built->end())
                it = built->emplace(design.mesh, DeadToothMesh(*design.mesh, design.shape.cuspsX)).first;
            return BuildDeadToothView(scene, tooth, it->second, dead);
        });
}
