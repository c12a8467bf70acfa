#include "content/templates/WaterView.h"

#include <map>
#include <memory>
#include <string>

#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/issues/water/Water.h"
#include "game/issues/water/WaterFragment.h"

namespace {

// A droplet's radius at scale 1: at the sizes the droplets take (0.15 to 0.3) they are a little
// smaller than a plaque patch. Flattened against the tooth, as a drop resting on it.
constexpr float kDropRadius = 0.2f;
constexpr float kDropFlatness = 0.65f;
// The tool counts as touching a droplet a little before it reaches it.
constexpr float kDropReach = 1.25f * kDropRadius;
// Front spots of the crown sampled for the droplets: more than the droplets, so that they spread.
constexpr int kShellSamples = 3 * kWaterDropletsPerTooth;

const engine::MeshPtr& DropMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshCombiner combiner;
        combiner.Add(*engine::Primitives::Sphere(1.0f, 10, 6),
                     Place(glm::vec3(0.0f), {kDropRadius, kDropRadius, kDropRadius * kDropFlatness}));
        return combiner.Build("Water Droplet");
    }();
    return mesh;
}

}  // namespace

engine::GameObject* BuildWaterView(engine::Scene& scene, engine::Transform& tooth, const PlaqueShell& shell,
                                   const engine::MaterialPtr& material) {
    engine::GameObject& view = scene.CreateObject("SuckWater", &tooth);
    const int layer = LayerFragment::ContactLayer();
    int made = 0;
    for (const PlaqueShell::Spot& spot : shell.spots) {
        if (!spot.front || made == kWaterDropletsPerTooth) continue;
        engine::GameObject& go = scene.CreateObject("Droplet_" + std::to_string(made++), &view.transform());
        go.SetLayer(layer);
        go.transform().SetLocalPosition(spot.position);
        go.transform().SetLocalRotation(spot.rotation);
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(kDropReach);
        go.AddComponent<engine::MeshRenderer>(DropMesh(), material).castShadows = false;
        go.AddComponent<WaterFragment>();
    }
    // Added after its droplets, so that they are awake before the layer listens to them.
    view.AddComponent<Water>();
    return &view;
}

void RegisterWaterView(TemplateRegistry& registry) {
    // One shell per crown mesh, as for the plaque (and keeping that crown alive with it).
    auto shells = std::make_shared<std::map<engine::MeshPtr, PlaqueShell>>();
    const engine::MaterialPtr material = registry.Material("water_drop");
    registry.SetIssueViewBuilder(
        ToothIssueDefinition::SuckWater,
        [shells, material](engine::Scene& scene, engine::Transform& tooth,
                           const ToothDesign& design) -> engine::GameObject* {
            if (!design.mesh) return nullptr;
            auto it = shells->find(design.mesh);
            if (it == shells->end())
                it = shells->emplace(design.mesh, PlaqueShellOf(*design.mesh, kShellSamples)).first;
            return BuildWaterView(scene, tooth, it->second, material);
        });
}
