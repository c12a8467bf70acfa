#include "content/templates/ClientViewTemplate.h"

#include "content/templates/TemplateRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/ClientView.h"

namespace {

using Ears = FaceStyle::Ears;

struct FigureMeshes {
    engine::MeshPtr sphere = engine::Primitives::Sphere(1.0f, 20, 14);
    engine::MeshPtr body = engine::Primitives::Capsule(0.35f, 1.0f, 20, 6);
};
const FigureMeshes& Meshes() {
    static const FigureMeshes meshes;
    return meshes;
}

void Shape(engine::Scene& scene, engine::Transform& parent, const char* name, const glm::vec3& position,
           const glm::vec3& scale, const glm::vec3& euler, const engine::MeshPtr& mesh, engine::MaterialPtr material) {
    engine::GameObject& go = scene.CreateObject(name, &parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles(euler);
    go.transform().SetLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>(mesh, std::move(material));
}

const FigureDesign kFigures[] = {
    {"figure_mia", Ears::Human, true, false, "skin_light", "lips_pink", "outfit_blue"},
    {"figure_noah", Ears::Human, true, false, "skin_brown", "lips_brown", "outfit_green"},
    {"figure_ava", Ears::Human, true, false, "skin_pale", "lips_red", "outfit_purple"},
    {"figure_leo", Ears::Human, false, false, "skin_tan", "lips_rose", "outfit_orange"},
    {"figure_zoe", Ears::Human, true, false, "skin_dark", "lips_berry", "outfit_yellow"},
    {"figure_omar", Ears::Human, true, false, "skin_olive", "lips_coral", "outfit_teal"},
    {"figure_ivy", Ears::Human, true, false, "skin_light", "lips_coral", "outfit_red"},
    {"figure_sam", Ears::Human, false, false, "skin_dark", "lips_brown", "outfit_grey"},
    {"figure_rosa", Ears::Human, true, false, "skin_tan", "lips_red", "outfit_teal"},
    {"figure_hugo", Ears::Human, true, false, "skin_pale", "lips_rose", "outfit_green"},
    {"figure_ginger", Ears::Pointy, false, true, "fur_ginger", "muzzle_pink", "outfit_blue"},
    {"figure_smokey", Ears::Pointy, false, true, "fur_grey", "muzzle_cream", "outfit_red"},
    {"figure_bruno", Ears::Round, false, true, "fur_brown", "muzzle_tan", "outfit_green"},
    {"figure_honey", Ears::Round, false, true, "fur_golden", "muzzle_cream", "outfit_purple"},
    {"figure_snow", Ears::Long, false, true, "fur_white", "muzzle_pink", "outfit_teal"},
    {"figure_coco", Ears::Long, false, true, "fur_brown", "muzzle_cream", "outfit_yellow"},
};

}  // namespace

engine::GameObject* BuildClientView(engine::Scene& scene, engine::Transform* parent, const FigureDesign& d,
                                    const FigureLook& look) {
    const FigureMeshes& m = Meshes();
    engine::GameObject& root = scene.CreateObject("ClientView", parent);
    engine::Transform& t = root.transform();
    const engine::MaterialPtr& skin = look.skin;
    const engine::MaterialPtr& accent = look.accent;
    const engine::MaterialPtr& dark = look.dark;
    const glm::vec3 none(0.0f);

    Shape(scene, t, "Body", {0.0f, 0.35f, 0.0f}, glm::vec3(1.0f), none, m.body, look.outfit);
    Shape(scene, t, "Head", {0.0f, 1.05f, 0.0f}, glm::vec3(0.32f), none, m.sphere, skin);
    for (float side : {-1.0f, 1.0f}) {
        Shape(scene, t, "Eye", {side * 0.11f, 1.1f, -0.28f}, glm::vec3(0.045f), none, m.sphere, dark);
        switch (d.ears) {
            case Ears::Human:
                Shape(scene, t, "Ear", {side * 0.32f, 1.05f, 0.0f}, {0.05f, 0.09f, 0.06f}, none, m.sphere, skin);
                break;
            case Ears::Round:
                Shape(scene, t, "Ear", {side * 0.24f, 1.3f, 0.0f}, glm::vec3(0.11f), none, m.sphere, skin);
                break;
            case Ears::Pointy:
                Shape(scene, t, "Ear", {side * 0.2f, 1.33f, 0.0f}, {0.09f, 0.16f, 0.05f}, {0.0f, 0.0f, -side * 22.0f},
                      m.sphere, skin);
                break;
            case Ears::Long:
                Shape(scene, t, "Ear", {side * 0.12f, 1.55f, 0.05f}, {0.07f, 0.28f, 0.05f}, {0.0f, 0.0f, -side * 8.0f},
                      m.sphere, skin);
                break;
        }
    }
    if (d.hair) Shape(scene, t, "Hair", {0.0f, 1.16f, 0.04f}, {0.335f, 0.25f, 0.33f}, none, m.sphere, look.hair);
    if (d.animalNose) {
        Shape(scene, t, "Muzzle", {0.0f, 0.98f, -0.26f}, {0.13f, 0.09f, 0.08f}, none, m.sphere, accent);
        Shape(scene, t, "Nose", {0.0f, 1.01f, -0.33f}, glm::vec3(0.035f), none, m.sphere, dark);
    } else {
        Shape(scene, t, "Mouth", {0.0f, 0.95f, -0.3f}, {0.07f, 0.025f, 0.02f}, none, m.sphere, accent);
    }
    root.AddComponent<ClientView>();
    return &root;
}

void RegisterClientViewTemplates(TemplateRegistry& registry) {
    for (const FigureDesign& design : kFigures) {
        const FigureLook look{registry.Material(design.skin), registry.Material(design.accent),
                              registry.Material(design.outfit), registry.Material("face_features"),
                              registry.Material("eye_dark")};
        registry.Register(design.templateName, [&design, look](engine::Scene& scene, engine::Transform* parent) {
            return BuildClientView(scene, parent, design, look);
        });
    }
}
