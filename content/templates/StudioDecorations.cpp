/*
 * Models the studio's decorations from scaled primitives and registers one template that creates
 * them all under a single root. Each builder function drops shapes into a Decoration, which sorts
 * them by material and joins them into one mesh with a submesh per material. This happens once, at
 * registration; the template's callback only creates objects that share the finished meshes and
 * materials, and gives each one's controller its id.
 */
#include "content/templates/StudioDecorations.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/economy/StudioUpgradeSpriteController.h"

namespace {

// The pieces one decoration is made of, by material: one renderer, a submesh per material.
class Decoration {
public:
    explicit Decoration(TemplateRegistry& registry) : _registry(registry) {}
    // Finds the combiner for a material, or opens one on first use; that first use also fixes the
    // submesh order. A new material may move the stored combiners, so use the returned reference
    // at once and don't keep it across another Part call.
    MeshCombiner& Part(const std::string& material) {
        for (std::size_t i = 0; i < _names.size(); ++i)
            if (_names[i] == material) return _parts[i];
        _names.push_back(material);
        _parts.emplace_back();
        return _parts.back();
    }
    struct Built {
        engine::MeshPtr mesh;
        std::vector<engine::MaterialPtr> materials;
    };
    // Each part is flattened to a plain mesh, added and closed as its own submesh, so submesh i is
    // drawn with materials[i]. Building empties the parts but not the names, so call it once per
    // Decoration.
    Built Build(const std::string& name) {
        MeshCombiner all;
        Built built;
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            all.Add(*_parts[i].Build("part"));
            all.NextSubMesh();
            built.materials.push_back(_registry.Material(_names[i]));
        }
        built.mesh = all.Build(name);
        return built;
    }

private:
    TemplateRegistry& _registry;
    std::vector<std::string> _names;
    std::vector<MeshCombiner> _parts;
};

// Shapes one unit across, so a placement's scale reads directly as a size. The capsule is the
// exception: it is two units tall, so its Y scale is half the final height.
struct Shapes {
    engine::MeshPtr box = engine::Primitives::Box();
    engine::MeshPtr ball = engine::Primitives::Sphere(0.5f, 16, 10);
    engine::MeshPtr rod = engine::Primitives::Cylinder(0.5f, 1.0f, 14);
    engine::MeshPtr round = engine::Primitives::Capsule(0.5f, 2.0f, 16, 4);
};

// The wall's face is at z = 15.75; the camera looks along +Z from the front. Sizes are in the room's
// units (the client's head is about 4 across).
constexpr float kWall = 15.7f;

// The big ball reaches down to y = -4.45 while the pot's top is at -4.3, so the foliage sinks in
// and leaves no gap.
void Plant(Decoration& d, const Shapes& s) {
    d.Part("deco_pot").Add(*s.rod, Place({3.3f, -4.9f, 13.0f}, {1.1f, 1.2f, 1.1f}));
    d.Part("deco_leaf").Add(*s.ball, Place({3.3f, -3.6f, 13.0f}, {1.5f, 1.7f, 1.3f}));
    d.Part("deco_leaf_dark").Add(*s.ball, Place({2.85f, -4.0f, 12.8f}, {0.9f, 1.1f, 0.9f}));
    d.Part("deco_leaf_dark").Add(*s.ball, Place({3.75f, -3.9f, 12.8f}, {0.9f, 1.2f, 0.9f}));
}

// Layers step toward the camera so that none shares a plane with another and flickers: the wood's
// front is at z = 15.625, the paper's at 15.55, the ink's at 15.52.
void Diploma(Decoration& d, const Shapes& s) {
    d.Part("deco_wood").Add(*s.box, Place({-3.2f, 5.0f, kWall}, {2.6f, 1.9f, 0.15f}));
    d.Part("deco_paper").Add(*s.box, Place({-3.2f, 5.0f, kWall - 0.1f}, {2.2f, 1.5f, 0.1f}));
    for (float y : {5.35f, 5.0f, 4.65f})
        d.Part("deco_ink").Add(*s.box, Place({-3.4f, y, kWall - 0.17f}, {1.3f, 0.08f, 0.02f}));
    d.Part("deco_red").Add(*s.rod, Place({-2.5f, 4.6f, kWall - 0.17f}, {90.0f, 0.0f, 0.0f}, {0.4f, 0.04f, 0.4f}));
}

void Clock(Decoration& d, const Shapes& s) {
    const glm::vec3 c{-0.2f, 7.6f, kWall};
    // The quarter turn about X points the rod's axis at the camera, making it a disc. Scale
    // applies before the turn, so the middle number (0.15) is the disc's thickness.
    d.Part("deco_wood").Add(*s.rod, Place(c, {90.0f, 0.0f, 0.0f}, {1.9f, 0.15f, 1.9f}));
    d.Part("deco_paper").Add(*s.rod, Place(c + glm::vec3(0, 0, -0.1f), {90.0f, 0.0f, 0.0f}, {1.6f, 0.1f, 1.6f}));
    // A hand is offset by half its length so that it starts at the dial's centre: 0.3 for 0.6
    // here, 0.22 for 0.44 below.
    d.Part("deco_ink").Add(*s.box, Place(c + glm::vec3(0.0f, 0.3f, -0.18f), {0.08f, 0.6f, 0.02f}));
    d.Part("deco_ink").Add(*s.box, Place(c + glm::vec3(0.22f, 0.0f, -0.18f), {0.44f, 0.08f, 0.02f}));
}

void Shelf(Decoration& d, const Shapes& s) {
    d.Part("deco_wood").Add(*s.box, Place({3.5f, 0.4f, kWall - 0.5f}, {3.0f, 0.2f, 0.9f}));
    for (float x : {2.5f, 3.5f, 4.5f}) {
        // Comparing floats exactly works here because x comes straight from the list above and 3.5
        // has an exact binary value.
        const char* look = x == 3.5f ? "deco_gold" : "studio_trim";
        d.Part(look).Add(*s.round, Place({x, 1.05f, kWall - 0.5f}, {0.55f, 0.45f, 0.45f}));
        // Y scale 0.3 makes this 0.6 tall, from 0.45 to 1.05: its foot sinks slightly into the
        // board, whose top is at 0.5, and its head into the body.
        d.Part(look).Add(*s.round, Place({x - 0.14f, 0.75f, kWall - 0.5f}, {0.2f, 0.3f, 0.2f}));
        d.Part(look).Add(*s.round, Place({x + 0.14f, 0.75f, kWall - 0.5f}, {0.2f, 0.3f, 0.2f}));
    }
}

void Aquarium(Decoration& d, const Shapes& s) {
    const glm::vec3 c{-3.3f, -1.6f, 14.6f};
    d.Part("deco_ink").Add(*s.box, Place(c + glm::vec3(0, -1.5f, 0), {3.0f, 0.3f, 1.6f}));
    d.Part("deco_water").Add(*s.box, Place(c, {2.8f, 2.6f, 1.4f}));
    // The water's front is 0.7 before the centre, so the fish, spanning 0.7 to 0.8, lie on the
    // outside of the box and show even if the water is drawn opaque.
    d.Part("deco_fish").Add(*s.ball, Place(c + glm::vec3(0.3f, 0.4f, -0.75f), {0.7f, 0.4f, 0.1f}));
    d.Part("deco_fish").Add(*s.ball, Place(c + glm::vec3(-0.6f, -0.4f, -0.75f), {0.5f, 0.3f, 0.1f}));
    d.Part("deco_leaf").Add(*s.round, Place(c + glm::vec3(1.0f, -0.5f, -0.72f), {0.2f, 0.5f, 0.1f}));
}

void Palm(Decoration& d, const Shapes& s) {
    d.Part("deco_pot").Add(*s.rod, Place({3.5f, -4.9f, 13.0f}, {1.2f, 1.2f, 1.2f}));
    d.Part("deco_wood").Add(*s.rod, Place({3.5f, -2.8f, 13.0f}, {0.3f, 3.2f, 0.3f}));
    // The angle sets both tilt and sideways offset: -70 lands at x = 2.66 with its upper end
    // leaning toward the trunk, so the outer end droops. The sign also picks the shade.
    for (float angle : {-70.0f, -35.0f, 35.0f, 70.0f})
        d.Part(angle < 0 ? "deco_leaf" : "deco_leaf_dark")
            .Add(*s.round, Place({3.5f + angle * 0.012f, -0.9f, 12.9f}, {0.0f, 0.0f, angle}, {0.4f, 0.9f, 0.25f}));
}

void Frames(Decoration& d, const Shapes& s) {
    d.Part("deco_gold").Add(*s.box, Place({-3.6f, 1.6f, kWall}, {1.7f, 2.1f, 0.15f}));
    d.Part("studio_poster").Add(*s.box, Place({-3.6f, 1.6f, kWall - 0.1f}, {1.4f, 1.8f, 0.1f}));
    d.Part("studio_trim").Add(*s.ball, Place({-3.6f, 1.8f, kWall - 0.16f}, {0.8f, 0.7f, 0.05f}));
    d.Part("deco_gold").Add(*s.box, Place({-1.7f, 2.0f, kWall}, {1.2f, 1.2f, 0.15f}));
    d.Part("deco_water").Add(*s.box, Place({-1.7f, 2.0f, kWall - 0.1f}, {0.95f, 0.95f, 0.1f}));
    d.Part("deco_leaf").Add(*s.ball, Place({-1.7f, 1.75f, kWall - 0.16f}, {0.7f, 0.3f, 0.05f}));
}

void Chandelier(Decoration& d, const Shapes& s) {
    const glm::vec3 c{-2.4f, 6.6f, 13.0f};
    d.Part("deco_ink").Add(*s.rod, Place(c + glm::vec3(0, 1.5f, 0), {0.06f, 3.0f, 0.06f}));
    d.Part("deco_gold").Add(*s.rod, Place(c, {2.4f, 0.2f, 2.4f}));
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        d.Part("deco_gold").Add(*s.rod, Place(c + glm::vec3(x, 0.3f, 0), {0.15f, 0.5f, 0.15f}));
        // Starts at 0.525 above the centre, just under the holder's top at 0.55, so the two join.
        d.Part("studio_lamp_light").Add(*s.ball, Place(c + glm::vec3(x, 0.75f, 0), {0.35f, 0.45f, 0.35f}));
    }
}

}  // namespace

void RegisterStudioDecorations(TemplateRegistry& registry) {
    const Shapes shapes;
    // The number names the object and becomes its controller's id, so reordering the rows is
    // harmless but renumbering them is not.
    const std::pair<int, void (*)(Decoration&, const Shapes&)> builders[] = {
        {1, Plant}, {2, Diploma}, {3, Clock}, {4, Shelf}, {5, Aquarium}, {6, Palm}, {7, Frames}, {8, Chandelier}};
    auto built = std::make_shared<std::vector<std::pair<int, Decoration::Built>>>();
    for (const auto& [id, build] : builders) {
        Decoration d(registry);
        build(d, shapes);
        built->push_back({id, d.Build("StudioDecoration" + std::to_string(id))});
    }
    // The callback holds the shared list, not the registry or the shapes, so it can outlive this
    // call and run repeatedly without rebuilding any mesh.
    registry.Register("studio_decorations", [built](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject& root = scene.CreateObject("StudioDecorations", parent);
        for (const auto& [id, look] : *built) {
            engine::GameObject& go = scene.CreateObject("Decoration" + std::to_string(id), &root.transform());
            auto& renderer = go.AddComponent<engine::MeshRenderer>(look.mesh);
            renderer.SetSharedMaterials(look.materials);
            renderer.castShadows = false;
            go.AddComponent<StudioUpgradeSpriteController>().id = id;
        }
        return &root;
    });
}
