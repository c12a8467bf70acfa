#include "content/templates/GrillsView.h"

#include <glm/geometric.hpp>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "content/templates/PlaqueView.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/issues/grills/GoldenGrillsFragment.h"

namespace {

// Faces whose normal leans this far toward the gum (-Y) are hidden in it: no plating there.
constexpr float kGumFaceNormalY = -0.5f;
// How far the plating stands off the crown, in its units: enough to hide the enamel beneath it,
// too little to be seen when the whole tooth takes over.
constexpr float kPlatingLift = 0.006f;
// A piece's contact sphere against the spacing of the centres: the tool passing over the tooth touches
// a piece wherever it goes.
constexpr float kReachOfSpacing = 1.2f;

}  // namespace

GrillPlating GrillPlatingOf(const engine::Mesh& crown, int pieces) {
    GrillPlating plating;
    const std::vector<glm::vec3>& v = crown.vertices;
    const std::vector<glm::vec3>& n = crown.normals;
    if (v.empty() || n.size() != v.size() || pieces <= 0) return plating;
    // The centres: spread like the plaque's patches over the part the tools reach.
    const PlaqueShell shell = PlaqueShellOf(crown, pieces);
    if (shell.spots.empty()) return plating;
    plating.reach = kReachOfSpacing * shell.radius;

    std::vector<engine::Mesh> meshes(shell.spots.size());
    std::vector<std::map<std::uint32_t, std::uint32_t>> remap(shell.spots.size());
    for (std::size_t t = 0; t + 2 < crown.indices.size(); t += 3) {
        const std::uint32_t corner[3] = {crown.indices[t], crown.indices[t + 1], crown.indices[t + 2]};
        const glm::vec3 normal = n[corner[0]] + n[corner[1]] + n[corner[2]];
        if (glm::normalize(normal).y < kGumFaceNormalY) continue;
        const glm::vec3 middle = (v[corner[0]] + v[corner[1]] + v[corner[2]]) / 3.0f;
        std::size_t nearest = 0;
        float nearestDistance = std::numeric_limits<float>::max();
        for (std::size_t s = 0; s < shell.spots.size(); ++s) {
            const float d = glm::distance(middle, shell.spots[s].position);
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = s;
            }
        }
        engine::Mesh& mesh = meshes[nearest];
        const glm::vec3 centre = shell.spots[nearest].position;
        for (std::uint32_t c : corner) {
            auto [it, added] = remap[nearest].emplace(c, static_cast<std::uint32_t>(mesh.vertices.size()));
            if (added) {
                const glm::vec3 normalAt = glm::normalize(n[c]);
                mesh.vertices.push_back(v[c] + normalAt * kPlatingLift - centre);
                mesh.normals.push_back(normalAt);
            }
            mesh.indices.push_back(it->second);
        }
    }
    for (std::size_t s = 0; s < meshes.size(); ++s) {
        if (meshes[s].indices.empty()) continue;
        meshes[s].name = "Grill Piece";
        plating.pieces.push_back({shell.spots[s].position, std::make_shared<engine::Mesh>(std::move(meshes[s]))});
    }
    return plating;
}

engine::GameObject* BuildGrillsView(engine::Scene& scene, engine::Transform& tooth, const GrillPlating& plating,
                                    const engine::MaterialPtr& material) {
    engine::GameObject& view = scene.CreateObject("GoldenGrill", &tooth);
    const int layer = LayerFragment::ContactLayer();
    std::vector<GoldenGrillsFragment*> pieces;
    pieces.reserve(plating.pieces.size());
    for (std::size_t i = 0; i < plating.pieces.size(); ++i) {
        const GrillPlating::Piece& piece = plating.pieces[i];
        engine::GameObject& go = scene.CreateObject("GrillPiece_" + std::to_string(i), &view.transform());
        go.SetLayer(layer);
        go.transform().SetLocalPosition(piece.centre);
        // Contacts need a body on one side; the tools' tips have none. It never moves by physics.
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(plating.reach);
        go.AddComponent<engine::MeshRenderer>(piece.mesh, material).castShadows = false;
        pieces.push_back(&go.AddComponent<GoldenGrillsFragment>());
    }
    // Added after its pieces, so that they are awake (hidden) before the layer listens to them.
    view.AddComponent<GoldenGrills>().grillFragments = std::move(pieces);
    return &view;
}

void RegisterGrillsView(TemplateRegistry& registry) {
    // One plating per crown mesh, as for the plaque (and keeping that crown alive with it).
    auto platings = std::make_shared<std::map<engine::MeshPtr, GrillPlating>>();
    // Until a piece is sprayed it wears the skin then selected; this is what it is built with.
    const engine::MaterialPtr material = registry.Material("tooth_gold");
    registry.SetIssueViewBuilder(ToothIssueDefinition::GoldenGrill,
                                 [platings, material](engine::Scene& scene, engine::Transform& tooth,
                                                      const ToothDesign& design) -> engine::GameObject* {
                                     if (!design.mesh) return nullptr;
                                     auto it = platings->find(design.mesh);
                                     if (it == platings->end())
                                         it = platings->emplace(design.mesh, GrillPlatingOf(*design.mesh)).first;
                                     return BuildGrillsView(scene, tooth, it->second, material);
                                 });
}
