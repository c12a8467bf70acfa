#include "content/templates/PlaqueView.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>
#include <limits>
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
#include "game/issues/plaque/Decay.h"
#include "game/issues/plaque/DecayFragment.h"

namespace {

// Points whose normal leans this far toward the gum (-Y) belong to the face hidden in the gum, and those
// leaning this far toward the tongue (+Z) to the face no one sees: no plaque there.
constexpr float kGumFaceNormalY = -0.5f;
constexpr float kTongueFaceNormalZ = 0.5f;
// A fragment's radius against the mean spacing of the shell: neighbours overlap a little, so the
// crust has no gaps.
constexpr float kRadiusOfSpacing = 0.62f;
// How far a fragment's centre stands out of the surface, in radii: mostly outside, a little sunk in.
constexpr float kLiftOfRadius = 0.3f;
// The look is a patch flattened onto the tooth, of a size that varies from one to the next, so the
// shell reads as a crust of dirt rather than a heap of beads.
constexpr float kBlobFlatness = 0.4f;
constexpr float kSmallestPatch = 0.75f;
constexpr float kLargestPatch = 1.3f;

// The size of the i-th patch against the shell's radius: spread over [kSmallestPatch, kLargestPatch]
// by a fixed scramble of its index, the same for every copy of a tooth.
float PatchSize(std::size_t i) {
    const std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
    return kSmallestPatch + (kLargestPatch - kSmallestPatch) * static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// The blob every fragment draws: unit diameter, flattened along Z. Shared by every fragment.
const engine::MeshPtr& BlobMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshCombiner combiner;
        // A few pixels across on screen: a coarse sphere reads as round, and there are thousands.
        combiner.Add(*engine::Primitives::Sphere(0.5f, 6, 3), Place(glm::vec3(0.0f), {1.0f, 1.0f, kBlobFlatness}));
        return combiner.Build("Plaque Fragment");
    }();
    return mesh;
}

float TriangleArea(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return 0.5f * glm::length(glm::cross(b - a, c - a));
}

}  // namespace

PlaqueShell PlaqueShellOf(const engine::Mesh& crown, int fragments) {
    PlaqueShell shell;
    const std::vector<glm::vec3>& v = crown.vertices;
    const std::vector<glm::vec3>& n = crown.normals;
    if (v.empty() || n.size() != v.size() || fragments <= 0) return shell;

    std::vector<bool> usable(v.size());
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < v.size(); ++i)
        if ((usable[i] = n[i].y > kGumFaceNormalY && n[i].z < kTongueFaceNormalZ)) candidates.push_back(i);
    if (candidates.empty()) return shell;
    float area = 0.0f;
    for (std::size_t t = 0; t + 2 < crown.indices.size(); t += 3) {
        const std::uint32_t a = crown.indices[t], b = crown.indices[t + 1], c = crown.indices[t + 2];
        if (usable[a] && usable[b] && usable[c]) area += TriangleArea(v[a], v[b], v[c]);
    }
    const auto count = std::min(static_cast<std::size_t>(fragments), candidates.size());
    shell.radius = kRadiusOfSpacing * std::sqrt(area / static_cast<float>(count));

    // Farthest-point sampling from the middle of the front face.
    float frontZ = std::numeric_limits<float>::max();
    for (std::size_t i : candidates) frontZ = std::min(frontZ, v[i].z);
    const glm::vec3 frontMiddle(0.0f, 0.0f, frontZ);
    std::size_t next = candidates.front();
    for (std::size_t i : candidates)
        if (glm::distance(v[i], frontMiddle) < glm::distance(v[next], frontMiddle)) next = i;
    std::vector<float> nearest(v.size(), std::numeric_limits<float>::max());
    for (std::size_t k = 0; k < count; ++k) {
        const glm::vec3 p = v[next], normal = glm::normalize(n[next]);
        PlaqueShell::Spot spot;
        spot.position = p + normal * (kLiftOfRadius * shell.radius);
        spot.rotation = FacingRotation(-normal);
        spot.front = spot.position.z < 0.0f;
        shell.spots.push_back(spot);
        std::size_t farthest = next;
        float farthestDistance = -1.0f;
        for (std::size_t i : candidates) {
            nearest[i] = std::min(nearest[i], glm::distance(v[i], p));
            if (nearest[i] > farthestDistance) {
                farthestDistance = nearest[i];
                farthest = i;
            }
        }
        next = farthest;
    }
    return shell;
}

engine::GameObject* BuildPlaqueView(engine::Scene& scene, engine::Transform& tooth, const PlaqueShell& shell,
                                    const engine::MaterialPtr& material) {
    engine::GameObject& view = scene.CreateObject("Plaque", &tooth);
    // The blobs ride on the view's body while they stick (one physics object per tooth as the face
    // sways); a blob's own body wakes when it is knocked off.
    view.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    const int layer = LayerFragment::ContactLayer();
    std::vector<DecayFragment*> front, all;
    all.reserve(shell.spots.size());
    for (std::size_t i = 0; i < shell.spots.size(); ++i) {
        const PlaqueShell::Spot& spot = shell.spots[i];
        engine::GameObject& go = scene.CreateObject("Fragment_" + std::to_string(i), &view.transform());
        go.SetLayer(layer);
        go.transform().SetLocalPosition(spot.position);
        go.transform().SetLocalRotation(spot.rotation);
        go.transform().SetLocalScale(glm::vec3(2.0f * shell.radius * PatchSize(i)));
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetEnabled(false);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(0.5f);  // the blob's own size, scaled with it
        go.AddComponent<engine::MeshRenderer>(BlobMesh(), material).castShadows = false;
        DecayFragment& fragment = go.AddComponent<DecayFragment>();
        all.push_back(&fragment);
        if (spot.front) front.push_back(&fragment);
    }
    // Added after its fragments, so that they are awake (kinematic, without gravity) before the layer
    // listens to them.
    Decay& layerComponent = view.AddComponent<Decay>();
    layerComponent.frontDecayFragments = std::move(front);
    layerComponent.allDecayFragments = std::move(all);
    return &view;
}

void RegisterPlaqueView(TemplateRegistry& registry) {
    // One shell per crown mesh; the teeth templates share their crowns between copies, so this holds
    // at most one entry per tooth of each template (and keeps that crown alive with it).
    auto shells = std::make_shared<std::map<engine::MeshPtr, PlaqueShell>>();
    const engine::MaterialPtr material = registry.Material(kPlaqueAuthoredMaterial);
    registry.SetIssueViewBuilder(ToothIssueDefinition::Plaque,
                                 [shells, material](engine::Scene& scene, engine::Transform& tooth,
                                                    const ToothDesign& design) -> engine::GameObject* {
                                     if (!design.mesh) return nullptr;
                                     auto it = shells->find(design.mesh);
                                     if (it == shells->end())
                                         it = shells->emplace(design.mesh, PlaqueShellOf(*design.mesh)).first;
                                     return BuildPlaqueView(scene, tooth, it->second, material);
                                 });
}
