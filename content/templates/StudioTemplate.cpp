#include "content/templates/StudioTemplate.h"

#include <memory>

#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/economy/ChairSkinSpriteController.h"

namespace {

// The parts by material, in the order of the room's submeshes.
enum Part { Wall, Trim, Floor, Cabinet, Handle, Lamp, LampLight, Chair, Poster, kParts };
constexpr const char* kMaterials[kParts] = {"studio_wall",   "studio_trim",  "studio_floor",
                                            "studio_cabinet", "studio_steel", "studio_lamp",
                                            "studio_lamp_light", "chair_default", "studio_poster"};

// The camera looks in along +Z from about 9 in front of the mouth; the client's head reaches back to
// about z = 6. Everything here stands behind or beside it.
engine::MeshPtr BuildRoomMesh() {
    const engine::MeshPtr box = engine::Primitives::Box();
    const engine::MeshPtr round = engine::Primitives::Capsule(0.5f, 2.0f, 20, 5);
    const engine::MeshPtr ball = engine::Primitives::Sphere(0.5f, 20, 12);
    const engine::MeshPtr rod = engine::Primitives::Cylinder(0.5f, 1.0f, 12);
    MeshCombiner parts[kParts];

    parts[Wall].Add(*box, Place({0.0f, 2.0f, 16.0f}, {60.0f, 40.0f, 0.5f}));
    parts[Trim].Add(*box, Place({0.0f, -1.2f, 15.7f}, {60.0f, 0.3f, 0.2f}));  // the rail
    parts[Trim].Add(*box, Place({0.0f, -7.4f, 15.6f}, {60.0f, 1.0f, 0.3f}));  // the skirting
    parts[Floor].Add(*box, Place({0.0f, -8.2f, 4.0f}, {60.0f, 0.5f, 30.0f}));

    // The cabinet on the left, with two drawers, and a tray of tools on it.
    parts[Cabinet].Add(*box, Place({-4.6f, -4.2f, 12.5f}, {3.6f, 5.0f, 2.6f}));
    for (float y : {-3.0f, -5.0f}) {
        parts[Trim].Add(*box, Place({-4.6f, y, 11.18f}, {3.2f, 0.08f, 0.05f}));
        parts[Handle].Add(*box, Place({-4.6f, y + 0.55f, 11.12f}, {1.0f, 0.16f, 0.1f}));
    }
    parts[Handle].Add(*box, Place({-4.6f, -1.6f, 12.5f}, {2.6f, 0.1f, 1.6f}));

    // The poster: a big tooth on a card, high on the right of the wall.
    parts[Trim].Add(*box, Place({3.6f, 4.2f, 15.7f}, {3.0f, 3.8f, 0.1f}));
    parts[Poster].Add(*ball, Place({3.6f, 4.7f, 15.55f}, {1.9f, 1.5f, 0.1f}));
    for (float side : {-1.0f, 1.0f})
        parts[Poster].Add(*round, Place({3.6f + side * 0.45f, 3.55f, 15.55f}, {0.0f, 0.0f, side * 8.0f},
                                        {0.55f, 0.75f, 0.1f}));

    // The lamp hangs over the chair from the top right, its face turned down toward the mouth.
    parts[Handle].Add(*rod, Place({4.5f, 7.4f, 9.5f}, {0.0f, 0.0f, 55.0f}, {0.25f, 5.0f, 0.25f}));
    parts[Lamp].Add(*round, Place({2.4f, 5.2f, 9.0f}, {0.0f, 0.0f, 90.0f}, {1.1f, 1.7f, 0.9f}));
    parts[LampLight].Add(*ball, Place({2.4f, 4.8f, 8.7f}, {1.5f, 0.35f, 0.6f}));

    // The chair: a headrest behind the client's head and the back below it; the arms low at the sides.
    parts[Chair].Add(*round, Place({0.0f, 2.4f, 7.2f}, {0.0f, 0.0f, 90.0f}, {1.5f, 1.7f, 0.8f}));
    parts[Chair].Add(*box, Place({0.0f, 1.2f, 7.5f}, {0.6f, 1.4f, 0.4f}));
    parts[Chair].Add(*round, Place({0.0f, -3.8f, 7.6f}, {4.6f, 2.6f, 1.2f}));
    for (float side : {-1.0f, 1.0f})
        parts[Chair].Add(*round, Place({side * 3.2f, -5.8f, 4.0f}, {90.0f, 0.0f, 0.0f}, {0.9f, 2.6f, 0.8f}));

    MeshCombiner room;
    for (MeshCombiner& part : parts) {
        room.Add(*part.Build("part"));
        room.NextSubMesh();
    }
    return room.Build("StudioRoom");
}

}  // namespace

void RegisterStudioTemplates(TemplateRegistry& registry) {
    auto mesh = std::make_shared<engine::MeshPtr>(BuildRoomMesh());
    std::vector<engine::MaterialPtr> materials;
    for (const char* name : kMaterials) materials.push_back(registry.Material(name));
    registry.Register("studio_room", [mesh, materials](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject& room = scene.CreateObject("StudioRoom", parent);
        auto& renderer = room.AddComponent<engine::MeshRenderer>(*mesh);
        renderer.SetSharedMaterials(materials);
        renderer.castShadows = false;
        auto& chair = room.AddComponent<ChairSkinSpriteController>();
        chair.chairRenderer = &renderer;
        chair.materialSlot = Chair;
        return &room;
    });
}
