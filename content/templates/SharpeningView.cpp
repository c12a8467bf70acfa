#include "content/templates/SharpeningView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/issues/sharpening/Sharpening.h"
#include "game/issues/sharpening/SharpeningFragment.h"

namespace {

// Below this share of the height (from the gum) every cell stays; above it the wedge narrows to the
// biting edge, half a cell wider than a line so that its tip keeps a cell.
constexpr float kWedgeStart = 0.3f;
constexpr float kWedgeMarginCells = 0.5f;
// A cell's look against the pitch: a rounded tile, the grooves between them show the cut. The tiles
// make the crown's front, a few pitches deep: deeper ones would fly off as sticks.
constexpr float kCellFill = 0.94f;
constexpr float kCellRounding = 0.12f;
constexpr float kDepthOfCrown = 0.5f;
constexpr float kDepthOfPitch = 2.5f;
constexpr int kSharpeningMinColumns = 7;
constexpr int kSharpeningMinRows = 10;

}  // namespace

SharpeningCells SharpeningCellsOf(const engine::ToothShape& crown, float cellSize) {
    SharpeningCells grid;
    const float w = crown.size.x, h = crown.size.y;
    if (!(w > 0.0f) || !(h > 0.0f) || !(cellSize > 0.0f)) return grid;
    // Narrow or short crowns get finer cells: a corner a cell or two across would not hold together.
    cellSize =
        std::min({cellSize, w / static_cast<float>(kSharpeningMinColumns), h / static_cast<float>(kSharpeningMinRows)});
    const int rows = std::max(4, static_cast<int>(std::lround(h / cellSize)));
    const float s = h / static_cast<float>(rows);
    const int cols = std::max(3, static_cast<int>(std::lround(w / s)));
    grid.spacing = s;
    const float depth = std::min(kDepthOfCrown * crown.size.z, kDepthOfPitch * s);
    const float z = -0.5f * crown.size.z + 0.5f * depth;  // flush with the front (-Z)
    for (int j = 0; j < rows; ++j) {
        const float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(rows);  // 0 gum, 1 biting edge
        const float halfWidth = 0.5f * w * (crown.taper + (1.0f - crown.taper) * v);
        for (int i = 0; i < cols; ++i) {
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(cols - 1)) * s;
            if (std::abs(x) > halfWidth) continue;
            const float u = std::abs(x) / (0.5f * w);
            const bool keep =
                v <= kWedgeStart || u <= (1.0f - v) / (1.0f - kWedgeStart) + kWedgeMarginCells * s / (0.5f * w);
            grid.cells.push_back({glm::vec3(x, -0.5f * h + (static_cast<float>(j) + 0.5f) * s, z), !keep});
        }
    }
    engine::ToothShape tile;
    tile.size = glm::vec3(kCellFill * s, kCellFill * s, depth) / kSharpeningCellScale;
    tile.cornerRadius = kCellRounding * s / kSharpeningCellScale;
    tile.taper = 1.0f;
    tile.cuspHeight = 0.0f;
    tile.subdivisions = 2;
    grid.mesh = engine::Primitives::Tooth(tile);
    grid.mesh->name = "Sharpening Cell";
    return grid;
}

engine::GameObject* BuildSharpeningView(engine::Scene& scene, engine::Transform& tooth, const SharpeningCells& grid,
                                        const engine::MaterialPtr& material) {
    engine::GameObject& view = scene.CreateObject("ShapeChange", &tooth);
    // The cells ride on the view's body while they are attached, so that the swaying face moves one
    // physics object per tooth; each cell's own body wakes only when it flies off.
    view.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    const int layer = LayerFragment::ContactLayer();
    std::vector<SharpeningFragment*> toRemove, toStay;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        const SharpeningCells::Cell& cell = grid.cells[i];
        engine::GameObject& go = scene.CreateObject("Fragment_" + std::to_string(i), &view.transform());
        go.SetLayer(layer);
        go.transform().SetLocalPosition(cell.position);
        go.transform().SetLocalScale(glm::vec3(kSharpeningCellScale));
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetEnabled(false);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(kSharpeningReachOfSpacing * grid.spacing);
        go.AddComponent<engine::MeshRenderer>(grid.mesh, material).castShadows = false;
        SharpeningFragment& fragment = go.AddComponent<SharpeningFragment>();
        fragment.SetShouldBePeeled(cell.toRemove);
        (cell.toRemove ? toRemove : toStay).push_back(&fragment);
    }
    // Added after its cells, so that they are awake before the layer listens to them.
    Sharpening& layerComponent = view.AddComponent<Sharpening>();
    layerComponent.toBePeeledFragments = std::move(toRemove);
    layerComponent.toStayFragments = std::move(toStay);
    return &view;
}

void RegisterSharpeningView(TemplateRegistry& registry) {
    // One grid per crown mesh, as for the plaque shells (and keeping that crown alive with it).
    auto grids = std::make_shared<std::map<engine::MeshPtr, SharpeningCells>>();
    const engine::MaterialPtr material = registry.Material("tooth_enamel");
    registry.SetIssueViewBuilder(ToothIssueDefinition::ShapeChange,
                                 [grids, material](engine::Scene& scene, engine::Transform& tooth,
                                                   const ToothDesign& design) -> engine::GameObject* {
                                     if (!design.mesh) return nullptr;
                                     auto it = grids->find(design.mesh);
                                     if (it == grids->end())
                                         it = grids->emplace(design.mesh, SharpeningCellsOf(design.shape)).first;
                                     return BuildSharpeningView(scene, tooth, it->second, material);
                                 });
}
