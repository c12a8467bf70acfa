#include "content/templates/DestructionView.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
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
#include "game/issues/destruction/Destruction.h"
#include "game/issues/destruction/DestructionFragment.h"

namespace {

constexpr int kColumns = 3, kRows = 2, kLayers = 2;
static_assert(kColumns * kRows * kLayers == kDestructionPiecesPerTooth);
// The break runs at this share of the height from the gum, up and down by the jag.
constexpr float kBreakHeight = 0.45f;
constexpr float kJag = 0.1f;
constexpr int kChunkLooks = 4;
// A piece a little larger than its cell, so the heap has no gaps.
constexpr float kPieceFill = 1.1f;

// A fixed scramble of an index into [0, 1): the same broken tooth for every copy.
float Scramble(std::uint32_t i) { return static_cast<float>((i * 2654435761u) >> 8) / static_cast<float>(1u << 24); }

// The height of the break above the point (x, z) of the crown, from its middle.
float BreakAt(float x, float z, float height) {
    const float jag = std::sin(x * 61.0f + 0.7f) * 0.6f + std::sin(z * 47.0f + x * 23.0f) * 0.4f;
    return height * (kBreakHeight - 0.5f + kJag * jag);
}

// Rough chunks of unit size: a coarse ball whose points are pushed in and out by a fixed scramble of
// their direction, so each look is lumpy in its own way and has no cracks.
const std::array<engine::MeshPtr, kChunkLooks>& ChunkMeshes() {
    static const std::array<engine::MeshPtr, kChunkLooks> meshes = [] {
        std::array<engine::MeshPtr, kChunkLooks> out;
        for (int k = 0; k < kChunkLooks; ++k) {
            engine::MeshPtr mesh = engine::Primitives::Sphere(0.5f, 7, 4);
            for (glm::vec3& v : mesh->vertices) {
                const glm::vec3 d = glm::normalize(v);
                const float bump =
                    std::sin(d.x * 9.0f + k * 1.7f) * std::cos(d.y * 7.0f - k) * std::sin(d.z * 8.0f + k);
                v = d * (0.5f + 0.12f * bump);
            }
            engine::Primitives::RecalculateNormals(*mesh);
            mesh->name = "Tooth Chunk";
            mesh->MarkChanged();
            out[static_cast<std::size_t>(k)] = mesh;
        }
        return out;
    }();
    return meshes;
}

}  // namespace

BrokenTooth BrokenToothOf(const engine::Mesh& crown, const engine::ToothShape& shape) {
    BrokenTooth broken;
    auto stump = std::make_shared<engine::Mesh>(crown);
    stump->lowDetail = nullptr;
    stump->name = "Broken Stump";
    for (glm::vec3& v : stump->vertices) v.y = std::min(v.y, BreakAt(v.x, v.z, shape.size.y));
    engine::Primitives::RecalculateNormals(*stump);
    stump->MarkChanged();
    broken.stump = std::move(stump);

    const glm::vec3 size = shape.size;
    const float bottom = size.y * (kBreakHeight - 0.5f);
    const float top = 0.5f * size.y;
    const glm::vec3 cell(size.x / kColumns, (top - bottom) / kRows, size.z / kLayers);
    std::uint32_t n = 0;
    for (int l = 0; l < kLayers; ++l)
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c, ++n) {
                BrokenTooth::Piece piece;
                // The upper row narrows like the crown's corners, and every piece sits a little askew.
                const float across = (static_cast<float>(c) - 0.5f * (kColumns - 1)) * cell.x * (r == 1 ? 0.85f : 1.0f);
                piece.position = {across, bottom + (static_cast<float>(r) + 0.5f) * cell.y,
                                  (static_cast<float>(l) - 0.5f * (kLayers - 1)) * cell.z};
                piece.rotation = glm::quat(glm::radians(glm::vec3(
                    Scramble(n) * 40.0f - 20.0f, Scramble(n + 17) * 60.0f - 30.0f, Scramble(n + 31) * 40.0f - 20.0f)));
                piece.scale = cell * kPieceFill * (0.9f + 0.2f * Scramble(n + 5));
                piece.look = static_cast<int>(n % kChunkLooks);
                broken.pieces.push_back(piece);
            }
    return broken;
}

engine::GameObject* BuildDestructionView(engine::Scene& scene, engine::Transform& tooth, const BrokenTooth& broken,
                                         const engine::MaterialPtr& material) {
    engine::GameObject& view = scene.CreateObject("Destruction", &tooth);
    engine::GameObject& stump = scene.CreateObject("Stump", &view.transform());
    auto& stumpRenderer = stump.AddComponent<engine::MeshRenderer>(broken.stump, material);
    const int layer = LayerFragment::ContactLayer();
    std::vector<DestructionFragment*> pieces;
    for (std::size_t i = 0; i < broken.pieces.size(); ++i) {
        const BrokenTooth::Piece& piece = broken.pieces[i];
        engine::GameObject& go = scene.CreateObject("Piece_" + std::to_string(i), &view.transform());
        go.SetLayer(layer);
        go.transform().SetLocalPosition(piece.position);
        go.transform().SetLocalRotation(piece.rotation);
        go.transform().SetLocalScale(piece.scale);
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(0.5f);  // the chunk's own size, scaled with it
        const engine::MeshPtr& look = ChunkMeshes()[static_cast<std::size_t>(piece.look)];
        go.AddComponent<engine::MeshRenderer>(look, material).castShadows = false;
        pieces.push_back(&go.AddComponent<DestructionFragment>());
    }
    // Added after its pieces, so that they are awake before the layer listens to them.
    Destruction& layerComponent = view.AddComponent<Destruction>();
    layerComponent.toBePeeledFragments = std::move(pieces);
    layerComponent.rootFragment = &stumpRenderer;
    return &view;
}

void RegisterDestructionView(TemplateRegistry& registry) {
    // One broken tooth per crown mesh, as for the plaque shells (and keeping that crown alive with it).
    auto broken = std::make_shared<std::map<engine::MeshPtr, BrokenTooth>>();
    const engine::MaterialPtr material = registry.Material("tooth_broken");
    registry.SetIssueViewBuilder(
        ToothIssueDefinition::Destruction,
        [broken, material](engine::Scene& scene, engine::Transform& tooth,
                           const ToothDesign& design) -> engine::GameObject* {
            if (!design.mesh) return nullptr;
            auto it = broken->find(design.mesh);
            if (it == broken->end()) it = broken->emplace(design.mesh, BrokenToothOf(*design.mesh, design.shape)).first;
            return BuildDestructionView(scene, tooth, it->second, material);
        });
}
