#include "content/templates/ToolTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/templates/BracesView.h"
#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "content/templates/ToolEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/issues/braces/BracesInserterTool.h"
#include "game/issues/engraving/EngravingToolRaycaster.h"
#include "engine/physics/Rigidbody.h"
#include "game/tools/BurSpinner.h"
#include "game/tools/RopeToolTargetController.h"
#include "game/tools/Tool.h"
#include "game/tools/ToolExtractorController.h"
#include "game/tools/ToolMover.h"
#include "game/tools/ToolRotationSwapper.h"
#include "game/tools/ToolsController.h"

namespace {

using Kind = ToothIssueDefinition;

// The working volume's centre lies inside the tooth; the look's working end sits this much nearer.
constexpr float kSurfaceOffset = 0.08f;

// The shared colours of the tools. Made once: every copy of a tool draws with the same materials.
struct ToolPalette {
    engine::MaterialPtr steel = Make("Tool Steel", {0.78f, 0.80f, 0.84f, 1}, 0.85f);
    engine::MaterialPtr white = Make("Tool White", {0.95f, 0.95f, 0.93f, 1}, 0.5f);
    engine::MaterialPtr blue = Make("Tool Blue", {0.20f, 0.45f, 0.90f, 1}, 0.5f);
    engine::MaterialPtr teal = Make("Tool Teal", {0.10f, 0.65f, 0.62f, 1}, 0.5f);
    engine::MaterialPtr navy = Make("Tool Navy", {0.12f, 0.16f, 0.40f, 1}, 0.4f);
    engine::MaterialPtr gold = Make("Tool Gold", {1.00f, 0.78f, 0.20f, 1}, 0.9f);
    engine::MaterialPtr wood = Make("Tool Wood", {0.45f, 0.28f, 0.14f, 1}, 0.2f);
    engine::MaterialPtr purple = Make("Tool Purple", {0.52f, 0.25f, 0.75f, 1}, 0.5f);
    engine::MaterialPtr cyan = Make("Tool Diamond", {0.70f, 0.95f, 1.00f, 1}, 1.0f);
    engine::MaterialPtr orange = Make("Tool Orange", {0.95f, 0.50f, 0.10f, 1}, 0.4f);
    engine::MaterialPtr red = Make("Tool Red", {0.85f, 0.15f, 0.12f, 1}, 0.5f);
    engine::MaterialPtr green = Make("Tool Green", {0.30f, 0.80f, 0.35f, 1}, 0.5f);
    engine::MaterialPtr rubber = Make("Tool Rubber", {0.15f, 0.15f, 0.17f, 1}, 0.1f);
    engine::MaterialPtr mark = MakeMark();

    static engine::MaterialPtr Make(const char* name, const engine::Color& color, float gloss) {
        auto m = engine::Material::Create(name, color);
        m->SetFloat("_Glossiness", gloss);
        return m;
    }
    // The targeting mark on the teeth: see-through, lit from within so it reads on any tooth.
    static engine::MaterialPtr MakeMark() {
        auto m = engine::Material::Create("Tool Target Mark", {1.0f, 0.25f, 0.25f, 0.55f});
        m->SetColor(engine::Material::kEmissionColor, {0.6f, 0.1f, 0.1f, 1.0f});
        return m;
    }
};

const ToolPalette& Palette() {
    static const ToolPalette palette;
    return palette;
}

// Unit shapes, scaled by their placement: a cylinder and a capsule along Y, a sphere, a box.
const engine::Mesh& UnitCylinder() {
    static const engine::MeshPtr mesh = engine::Primitives::Cylinder(0.5f, 1.0f, 16);
    return *mesh;
}
const engine::Mesh& UnitSphere() {
    static const engine::MeshPtr mesh = engine::Primitives::Sphere(0.5f, 16, 10);
    return *mesh;
}
const engine::Mesh& UnitBox() {
    static const engine::MeshPtr mesh = engine::Primitives::Box(glm::vec3(1.0f));
    return *mesh;
}

// A tool's look: shapes grouped by material into one mesh with a submesh per material.
class Look {
public:
    // A rod of `radius` along +Z from z0 to z1, `y` above the tool's axis.
    Look& Rod(const engine::MaterialPtr& m, float radius, float z0, float z1, float y = 0.0f) {
        const float length = z1 - z0;
        return Add(m, UnitCylinder(), Place({0, y, z0 + 0.5f * length}, {90, 0, 0}, {2 * radius, length, 2 * radius}));
    }
    Look& Ball(const engine::MaterialPtr& m, const glm::vec3& at, const glm::vec3& size) {
        return Add(m, UnitSphere(), Place(at, size));
    }
    Look& Block(const engine::MaterialPtr& m, const glm::vec3& at, const glm::vec3& size, const glm::vec3& euler = {}) {
        return Add(m, UnitBox(), Place(at, euler, size));
    }
    Look& Add(const engine::MaterialPtr& m, const engine::Mesh& mesh, const glm::mat4& placement) {
        _pieces.push_back({m, &mesh, placement});
        return *this;
    }

    // The pieces joined into one mesh, a submesh per material.
    struct Baked {
        engine::MeshPtr mesh;
        std::vector<engine::MaterialPtr> materials;
    };
    Baked Bake(const std::string& name) const {
        Baked baked;
        for (const Piece& p : _pieces)
            if (std::find(baked.materials.begin(), baked.materials.end(), p.material) == baked.materials.end())
                baked.materials.push_back(p.material);
        MeshCombiner combiner;
        for (std::size_t m = 0; m < baked.materials.size(); ++m) {
            for (const Piece& p : _pieces)
                if (p.material == baked.materials[m]) combiner.Add(*p.mesh, p.placement);
            if (m + 1 < baked.materials.size()) combiner.NextSubMesh();
        }
        baked.mesh = combiner.Build(name);
        return baked;
    }
    // Draws a baked look on a new child of `parent`.
    static engine::GameObject& Show(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                    const Baked& baked) {
        engine::GameObject& go = scene.CreateObject(name, &parent);
        auto& renderer = go.AddComponent<engine::MeshRenderer>(baked.mesh);
        renderer.SetSharedMaterials(baked.materials);
        renderer.castShadows = false;
        return go;
    }
    // Draws the look on a new child of `parent`.
    engine::GameObject& Build(engine::Scene& scene, engine::Transform& parent, const std::string& name) const {
        return Show(scene, parent, name, Bake(name));
    }

private:
    struct Piece {
        engine::MaterialPtr material;
        const engine::Mesh* mesh;
        glm::mat4 placement;
    };
    std::vector<Piece> _pieces;
};

// Every tool is held from a handle that reaches back from the tip; what differs is the working end.
Look Handle(const engine::MaterialPtr& grip, const engine::MaterialPtr& band) {
    const ToolPalette& c = Palette();
    Look look;
    look.Rod(c.steel, 0.022f, 0.0f, 0.35f).Rod(grip, 0.065f, 0.35f, 1.75f).Rod(band, 0.07f, 0.55f, 0.62f);
    look.Ball(c.rubber, {0, 0, 1.75f}, glm::vec3(0.13f));
    return look;
}

Look DrillLook() {  // plaque: a dental drill with a round burr
    const ToolPalette& c = Palette();
    Look look = Handle(c.white, c.blue);
    look.Rod(c.blue, 0.075f, 1.2f, 1.3f);  // the bur at the tip is a piece of its own (it spins)
    return look;
}

Look FillerLook() {  // caries: a filler whose nozzle holds a drop of white filling
    const ToolPalette& c = Palette();
    Look look = Handle(c.teal, c.white);
    look.Rod(c.teal, 0.04f, 0.08f, 0.3f).Ball(c.white, {0, 0, 0}, {0.1f, 0.1f, 0.1f});
    return look;
}

Look GoldenerLook() {  // golden grill: an airbrush, its cup of gold on top and its grip below
    const ToolPalette& c = Palette();
    Look look;
    look.Rod(c.steel, 0.014f, 0.0f, 0.12f).Rod(c.gold, 0.04f, 0.12f, 0.3f).Rod(c.steel, 0.062f, 0.3f, 1.25f);
    look.Rod(c.gold, 0.066f, 0.42f, 0.48f).Rod(c.rubber, 0.05f, 1.25f, 1.7f);
    look.Add(c.gold, UnitCylinder(), Place({0, 0.13f, 0.62f}, {0.17f, 0.16f, 0.17f}));   // the cup
    look.Add(c.steel, UnitCylinder(), Place({0, 0.22f, 0.62f}, {0.19f, 0.02f, 0.19f}));  // its lid
    look.Block(c.rubber, {0, -0.2f, 1.05f}, {0.07f, 0.34f, 0.11f}, {-12, 0, 0});         // the grip
    look.Block(c.gold, {0, 0.085f, 0.95f}, {0.035f, 0.05f, 0.06f});                      // the trigger
    return look;
}

Look BracesInserterLook() {  // braces: tweezers with a wire across their tip (the bracket: see AddLoadedBracket)
    const ToolPalette& c = Palette();
    Look look = Handle(c.navy, c.steel);
    look.Add(c.steel, UnitCylinder(), Place({0, 0, 0.02f}, {0, 0, 90}, {0.015f, 0.3f, 0.015f}));
    return look;
}

Look EngraverLook() {  // engravings: a slim pen with a diamond point
    const ToolPalette& c = Palette();
    Look look;
    look.Ball(c.cyan, {0, 0, 0.04f}, {0.05f, 0.05f, 0.14f}).Rod(c.steel, 0.03f, 0.08f, 0.3f);
    look.Rod(c.purple, 0.045f, 0.3f, 1.8f).Rod(c.white, 0.05f, 1.4f, 1.45f);
    return look;
}

Look SharpenerLook() {  // sharpening: a flat file
    const ToolPalette& c = Palette();
    Look look;
    look.Block(c.steel, {0, 0, 0.4f}, {0.12f, 0.025f, 0.85f}).Rod(c.orange, 0.07f, 0.85f, 1.8f);
    look.Ball(c.rubber, {0, 0, 1.8f}, glm::vec3(0.14f));
    return look;
}

Look DestructionLook() {  // destruction: a small hammer, its head across the handle
    const ToolPalette& c = Palette();
    Look look;
    look.Block(c.red, {0, 0, 0.05f}, {0.34f, 0.15f, 0.15f}).Rod(c.wood, 0.05f, 0.12f, 1.8f);
    return look;
}

Look SuctionLook() {  // water: a wide suction tube with a green mouthpiece
    const ToolPalette& c = Palette();
    Look look;
    look.Rod(c.green, 0.07f, 0.0f, 0.08f).Rod(c.white, 0.06f, 0.08f, 1.9f).Rod(c.steel, 0.065f, 0.9f, 1.0f);
    look.Ball(c.rubber, {0, 0, -0.005f}, {0.1f, 0.1f, 0.02f});
    return look;
}

Look LookOf(Kind kind) {
    switch (kind) {
        case Kind::Plaque:
            return DrillLook();
        case Kind::Caries:
            return FillerLook();
        case Kind::GoldenGrill:
            return GoldenerLook();
        case Kind::Braces:
            return BracesInserterLook();
        case Kind::Engravings:
            return EngraverLook();
        case Kind::ShapeChange:
            return SharpenerLook();
        case Kind::Destruction:
            return DestructionLook();
        case Kind::SuckWater:
            return SuctionLook();
        case Kind::Decay:  // hinged: see BuildExtractor
        case Kind::None:
            break;
    }
    return {};
}

// The extractor on the rig: its model, whose jaws open near the top and bottom of the tool's range.
void BuildExtractor(engine::Scene& scene, engine::GameObject& body, engine::Transform& look) {
    const ExtractorJaws jaws = BuildExtractorModel(scene, look);
    auto& extractor = body.AddComponent<ToolExtractorController>();
    extractor.topPart = jaws.top;
    extractor.botPart = jaws.bot;
}

// The drill's bur: a ball with cutting ridges at the working end, which spins while the drill works.
void AddDrillBur(engine::Scene& scene, engine::Transform& look) {
    const ToolPalette& c = Palette();
    engine::GameObject& bur = scene.CreateObject("Bur", &look);
    MeshCombiner mesh;
    mesh.Add(*engine::Primitives::Sphere(0.5f, 10, 6), Place({0, 0, 0}, glm::vec3(0.12f)));
    for (int i = 0; i < 4; ++i)
        mesh.Add(*engine::Primitives::Box(), Place({0, 0, 0}, {0, 0, 45.0f * static_cast<float>(i)}, {0.15f, 0.025f, 0.1f}));
    bur.AddComponent<engine::MeshRenderer>(mesh.Build("Drill Bur"), c.gold).castShadows = false;
    bur.AddComponent<BurSpinner>();
}

// The inserter holds a bracket at its tip, its front toward the viewer, and swings out to reload after
// each one it places.
void AddBracesInserter(engine::Scene& scene, engine::GameObject& body, engine::Transform& look,
                       engine::CapsuleCollider& tip) {
    const BracketLook& bracket = Bracket();
    engine::GameObject& loaded = scene.CreateObject("LoadedBracket", &look);
    loaded.transform().SetLocalEulerAngles({0, 180, 0});
    auto& renderer = loaded.AddComponent<engine::MeshRenderer>(bracket.mesh);
    renderer.SetSharedMaterials(bracket.materials);
    renderer.castShadows = false;
    auto& inserter = body.AddComponent<BracesInserterTool>();
    inserter.attachementBaseObject = &loaded;
    inserter.toolTransform = &look;
    inserter.workingCollider = &tip;
}

// The engraver aims from a little in front of the enamel (the tip itself rests inside the crown) straight
// into the mouth, so its rays meet the tooth right under the targeting mark.
void AddGemDropper(engine::Scene& scene, engine::GameObject& root, engine::Transform& tip) {
    engine::GameObject& aim = scene.CreateObject("GemAim", &tip);
    aim.transform().SetLocalPosition({0.0f, 0.0f, -0.3f});
    root.AddComponent<EngravingToolRaycaster>().aimTransform = &aim.transform();
}

// The powered tools hang on a cable from the end of their handle; the hand tools say they have none,
// so the cable hides while they are in use.
void AddCablePoint(engine::Scene& scene, engine::Transform& look, Kind kind) {
    engine::GameObject& point = scene.CreateObject("CablePoint", &look);
    point.transform().SetLocalPosition({0.0f, 0.0f, 1.82f});  // just past the handle's end cap
    point.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    point.AddComponent<RopeToolTargetController>().usingCable =
        kind == Kind::Plaque || kind == Kind::Caries || kind == Kind::Engravings || kind == Kind::SuckWater;
}

const char* KindName(Kind kind) {
    for (const auto& [value, name] : engine::EnumNames<Kind>::values)
        if (value == kind) return name.data();
    return "None";
}

}  // namespace

// The extractor's handles are one piece; its two jaws are hinged pieces. Each hinge turns about its
// local Z, which lies along the tool's X.
// Every dead tooth carries one (in its grip), so the meshes are made once and shared.
ExtractorJaws BuildExtractorModel(engine::Scene& scene, engine::Transform& look) {
    struct Looks {
        Look::Baked handles, topJaw, botJaw;
    };
    static const Looks looks = [] {
        const ToolPalette& c = Palette();
        Look handles;
        handles.Rod(c.steel, 0.03f, 0.25f, 1.75f, 0.045f).Rod(c.steel, 0.03f, 0.25f, 1.75f, -0.045f);
        handles.Rod(c.red, 0.04f, 1.0f, 1.75f, 0.045f).Rod(c.red, 0.04f, 1.0f, 1.75f, -0.045f);
        handles.Add(c.steel, UnitCylinder(), Place({0, 0, 0.3f}, {0, 0, 90}, {0.07f, 0.16f, 0.07f}));
        auto jaw = [&c](const char* name, float side) {
            Look piece;
            piece.Block(c.steel, {0.15f, 0.0f, 0.0f}, {0.3f, 0.035f, 0.06f});
            piece.Block(c.steel, {0.29f, -0.02f * side, 0.0f}, {0.04f, 0.05f, 0.06f});
            return piece.Bake(std::string(name) + "Look");
        };
        return Looks{handles.Bake("Decay"), jaw("TopJaw", 1.0f), jaw("BotJaw", -1.0f)};
    }();
    Look::Show(scene, look, "Decay", looks.handles);

    auto hinge = [&](const char* name, float side, const Look::Baked& jaw) -> engine::Transform& {
        // The mount turns the hinge's local Z onto the tool's X and its local +X toward the tip; the
        // jaw under it is what the controller turns, from its rest pose of no rotation.
        engine::Transform& mount = scene.CreateObject(std::string(name) + "Mount", &look).transform();
        mount.SetLocalPosition({0, 0.02f * side, 0.3f});
        mount.SetLocalEulerAngles({0, 90, 0});
        engine::Transform& t = scene.CreateObject(name, &mount).transform();
        Look::Show(scene, t, std::string(name) + "Look", jaw);
        return t;
    };
    return {&hinge("TopJaw", 1.0f, looks.topJaw), &hinge("BotJaw", -1.0f, looks.botJaw)};
}

engine::GameObject* BuildTool(engine::Scene& scene, engine::Transform* parent, Kind kind) {
    engine::GameObject& root = scene.CreateObject(std::string("Tool_") + KindName(kind), parent);
    auto& mover = root.AddComponent<ToolMover>();
    mover.fixedIssue = kind;

    // The tip carries the targeting mark, a flat disc facing the viewer.
    engine::GameObject& tip = scene.CreateObject("Tip", &root.transform());
    {
        MeshCombiner disc;
        disc.Add(UnitCylinder(), Place({0, 0, -0.02f}, {90, 0, 0}, {0.22f, 0.004f, 0.22f}));
        tip.AddComponent<engine::MeshRenderer>(disc.Build("Tool Target Mark"), Palette().mark).castShadows = false;
    }
    mover.toolTeethPivot = &tip.transform();
    AddWorkingEffect(scene, tip.transform(), kind);
    if (kind == Kind::Engravings) AddGemDropper(scene, root, tip.transform());

    engine::GameObject& swapper = scene.CreateObject("Swapper", &tip.transform());
    swapper.AddComponent<ToolRotationSwapper>().fixedIssue = kind;

    // The working volume sits on the Tool's own object, so its contacts reach the Tool.
    engine::GameObject& body = scene.CreateObject("Body", &swapper.transform());
    body.AddComponent<Tool>().fixedIssue = kind;
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetDirection(2);
    capsule.SetRadius(0.075f);
    capsule.SetHeight(kToolBodyLength);

    // The looks are drawn along +Z from the working end; turned about Y they reach from the tip out of
    // the mouth toward the viewer (-Z), the working end resting on the tooth's surface.
    engine::Transform& look = scene.CreateObject("Look", &body.transform()).transform();
    look.SetLocalPosition({0.0f, 0.0f, -kSurfaceOffset});
    look.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    if (kind == Kind::Decay)
        BuildExtractor(scene, body, look);
    else if (kind != Kind::None)
        LookOf(kind).Build(scene, look, KindName(kind));
    if (kind == Kind::Plaque) AddDrillBur(scene, look);
    if (kind == Kind::Braces) AddBracesInserter(scene, body, look, capsule);
    if (kind != Kind::None) AddCablePoint(scene, look, kind);
    return &root;
}

engine::GameObject* BuildToolsRig(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& rig = scene.CreateObject("Tools", parent);
    std::vector<engine::GameObject*> tools(kToothIssueKinds, nullptr);
    for (int k = 1; k < kToothIssueKinds; ++k)
        tools[static_cast<std::size_t>(k)] = BuildTool(scene, &rig.transform(), static_cast<Kind>(k));
    // Added after the tools, so that they are awake (and have their settings) before it hides them.
    rig.AddComponent<ToolsController>().toolObjects = std::move(tools);
    return &rig;
}

void RegisterToolTemplates(TemplateRegistry& registry) { registry.Register("tools_rig", &BuildToolsRig); }
