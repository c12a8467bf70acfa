#include "content/templates/CariesView.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/caries/HoleFill.h"

namespace {

// How much of a crown's foot the gum covers: the hole sits halfway up what is left.
constexpr float kGumCover = 0.15f;
// The hole's radius against the smaller of the crown's width and its height above the gum.
constexpr float kHoleOfCrown = 0.28f;
// The inside is a dome this flat (of its radius) standing a little out of the surface, so it shows as
// a dark patch set into the enamel from every side the camera takes.
constexpr float kInsideFlatness = 0.2f;
// The spots stand this far (in hole radii) from the middle, each full blob this wide: four of them
// cover the middle and the rim of the hole, and stand a little prouder than the inside.
constexpr float kSpotOffset = 0.35f;
constexpr float kBlobRadius = 0.72f;
constexpr float kBlobFlatness = 0.4f;
// The tool counts as in the hole a little before it is over the dark patch.
constexpr float kHoleReach = 1.15f;
constexpr float kSpotReach = 0.6f;

// The blob of filling, sized so that at its full scale it is kBlobRadius hole radii across a spot
// (the spot's own scale is the hole's radius). Shared by every spot.
const engine::MeshPtr& BlobMesh() {
    static const engine::MeshPtr mesh = [] {
        const float r = kBlobRadius / HoleFill::_targetScale;
        MeshCombiner combiner;
        combiner.Add(*engine::Primitives::Sphere(1.0f, 10, 6), Place(glm::vec3(0.0f), {r, r, r * kBlobFlatness}));
        return combiner.Build("Caries Filling");
    }();
    return mesh;
}

engine::MeshPtr BrokenOf(const engine::Mesh& crown, const CariesSpot& spot, int longitude, int latitude) {
    MeshCombiner combiner;
    combiner.Add(crown);
    combiner.NextSubMesh();
    const glm::mat4 inside = glm::translate(glm::mat4(1.0f), spot.position) * glm::mat4_cast(spot.rotation) *
                             glm::scale(glm::mat4(1.0f), {spot.radius, spot.radius, spot.radius * kInsideFlatness});
    combiner.Add(*engine::Primitives::Sphere(1.0f, longitude, latitude), inside);
    return combiner.Build("Broken Tooth");
}

}  // namespace

CariesSpot CariesSpotOf(const engine::Mesh& crown) {
    CariesSpot spot;
    const engine::Bounds& b = crown.bounds();
    if (crown.vertices.empty() || crown.normals.size() != crown.vertices.size()) return spot;
    const float bottom = b.min.y + kGumCover;
    const float height = std::max(b.max.y - bottom, 0.0f);
    const float y = bottom + 0.5f * height;
    // The point of the front face (normals toward -Z) nearest to the front middle at that height.
    const glm::vec3 aim(0.5f * (b.min.x + b.max.x), y, b.min.z);
    float nearest = std::numeric_limits<float>::max();
    glm::vec3 normal(0.0f, 0.0f, -1.0f);
    for (std::size_t i = 0; i < crown.vertices.size(); ++i) {
        if (crown.normals[i].z > -0.5f) continue;
        const float d = glm::distance(crown.vertices[i], aim);
        if (d < nearest) {
            nearest = d;
            spot.position = crown.vertices[i];
            normal = glm::normalize(crown.normals[i]);
        }
    }
    spot.rotation = FacingRotation(-normal);
    spot.radius = kHoleOfCrown * std::min(b.max.x - b.min.x, height);
    return spot;
}

engine::MeshPtr BrokenToothMesh(const engine::Mesh& crown, const CariesSpot& spot) {
    engine::MeshPtr mesh = BrokenOf(crown, spot, 14, 8);
    if (crown.lowDetail) {
        mesh->lowDetail = BrokenOf(*crown.lowDetail, spot, 8, 4);
        mesh->lowDetailBelowPixels = crown.lowDetailBelowPixels;
    }
    return mesh;
}

engine::GameObject* BuildCariesView(engine::Scene& scene, engine::Transform& tooth, const CariesSpot& spot,
                                    const engine::MeshPtr& broken, const engine::MaterialPtr& enamel,
                                    const engine::MaterialPtr& inside, const engine::MaterialPtr& filling) {
    engine::GameObject& view = scene.CreateObject("Caries", &tooth);
    engine::GameObject& brokenObject = scene.CreateObject("Broken", &view.transform());
    auto& renderer = brokenObject.AddComponent<engine::MeshRenderer>(broken);
    // The inside's colour follows this hole's cleaning: a copy of its own.
    renderer.SetSharedMaterials({enamel, inside->Clone()});

    const int layer = LayerFragment::ContactLayer();
    engine::GameObject& holeObject = scene.CreateObject("Hole", &view.transform());
    holeObject.SetLayer(layer);
    holeObject.transform().SetLocalPosition(spot.position);
    holeObject.transform().SetLocalRotation(spot.rotation);
    holeObject.transform().SetLocalScale(glm::vec3(spot.radius));
    holeObject.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& holeCollider = holeObject.AddComponent<engine::SphereCollider>();
    holeCollider.SetIsTrigger(true);
    holeCollider.SetRadius(kHoleReach);

    for (int i = 0; i < kCariesFillSpots; ++i) {
        engine::GameObject& go = scene.CreateObject("Fill_" + std::to_string(i), &holeObject.transform());
        go.SetLayer(layer);
        const float sx = (i % 2) ? kSpotOffset : -kSpotOffset;
        const float sy = (i / 2) ? kSpotOffset : -kSpotOffset;
        go.transform().SetLocalPosition({sx, sy, 0.0f});
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(kSpotReach);
        engine::GameObject& blob = scene.CreateObject("Filling", &go.transform());
        blob.transform().SetLocalScale(glm::vec3(0.0f));
        blob.AddComponent<engine::MeshRenderer>(BlobMesh(), filling).castShadows = false;
        go.AddComponent<HoleFill>().fillTransform = &blob.transform();
    }
    // Added after its spots, so that they are awake before the hole listens to them.
    holeObject.AddComponent<Hole>().brokenToothRenderer = &renderer;
    return &view;
}

void RegisterCariesView(TemplateRegistry& registry) {
    // One broken tooth per crown mesh, shared by every copy of the tooth (and keeping its crown alive).
    struct Built {
        CariesSpot spot;
        engine::MeshPtr broken;
    };
    auto built = std::make_shared<std::map<engine::MeshPtr, Built>>();
    const engine::MaterialPtr enamel = registry.Material("tooth_enamel");
    const engine::MaterialPtr inside = registry.Material("caries_inside");
    const engine::MaterialPtr filling = registry.Material("caries_filling");
    registry.SetIssueViewBuilder(
        ToothIssueDefinition::Caries,
        [built, enamel, inside, filling](engine::Scene& scene, engine::Transform& tooth,
                                         const ToothDesign& design) -> engine::GameObject* {
            if (!design.mesh) return nullptr;
            auto it = built->find(design.mesh);
            if (it == built->end()) {
                const CariesSpot spot = CariesSpotOf(*design.mesh);
                it = built->emplace(design.mesh, Built{spot, BrokenToothMesh(*design.mesh, spot)}).first;
            }
            return BuildCariesView(scene, tooth, it->second.spot, it->second.broken, enamel, inside, filling);
        });
}
