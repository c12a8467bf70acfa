/*
 * Builds flat bust figures out of tinted sprites and registers two templates for each row of a
 * table: a live figure and a still portrait. Registration looks up the row's materials once, and
 * both templates pass them to the same builder with only the portrait flag changed. The builder
 * stacks the parts from back to front, so the order of its calls decides what covers what. A
 * portrait stops after the face, while a live figure goes on to get its sweat drop and the
 * components that animate it.
 */
#include "content/templates/ClientViewTemplate.h"

#include "content/screens/ScreenBuilder.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Animator.h"
#include "game/core/ClientView.h"
#include "game/stress/ClientAnimationController.h"
#include "game/stress/ClientFigureMood.h"

namespace {

using Ears = FaceStyle::Ears;
using screens::anchors::center;

// Only the colour of a material reaches the image, read at the moment the figure is built. A null
// material gives white, which the sweat drop relies on before it gets its own tint.
engine::Color ColorOf(const engine::MaterialPtr& material) {
    return material ? material->color() : engine::colors::white;
}

// One flat part of the figure, placed by its centre in the figure's box; it takes no presses.
engine::Image& Part(screens::ScreenBuilder& b, engine::GameObject& root, const char* name, glm::vec2 position,
                    glm::vec2 size, const engine::MaterialPtr& material, const char* sprite) {
    engine::Image& image = b.Image(name, root, center, position, size, ColorOf(material), sprite);
    image.SetRaycastTarget(false);
    return image;
}

constexpr engine::Color kSweat{0.55f, 0.8f, 1.0f, 1.0f};

using Hair = FigureDesign::Hair;

// Each client differs from the others in two or more of: hair (style and colour), skin, outfit,
// glasses, and for the animals their ears and fur.
const FigureDesign kFigures[] = {
    {"figure_mia", Ears::Human, Hair::Long, false, "skin_light", "lips_pink", "outfit_blue", "hair_chestnut"},
    {"figure_noah", Ears::Human, Hair::Curly, false, "skin_brown", "lips_brown", "outfit_green", "hair_black"},
    {"figure_ava", Ears::Human, Hair::Bun, false, "skin_pale", "lips_red", "outfit_purple", "hair_blonde", true},
    {"figure_leo", Ears::Human, Hair::None, false, "skin_tan", "lips_rose", "outfit_orange", "face_features", true},
    {"figure_zoe", Ears::Human, Hair::Bun, false, "skin_dark", "lips_berry", "outfit_yellow", "hair_black"},
    {"figure_omar", Ears::Human, Hair::Short, false, "skin_olive", "lips_coral", "outfit_teal", "hair_black", true},
    {"figure_ivy", Ears::Human, Hair::Bun, false, "skin_light", "lips_coral", "outfit_red", "hair_red"},
    {"figure_sam", Ears::Human, Hair::None, false, "skin_dark", "lips_brown", "outfit_grey"},
    {"figure_rosa", Ears::Human, Hair::Curly, false, "skin_tan", "lips_red", "outfit_teal", "hair_chestnut"},
    {"figure_hugo", Ears::Human, Hair::Short, false, "skin_pale", "lips_rose", "outfit_green", "hair_blonde"},
    {"figure_ginger", Ears::Pointy, Hair::None, true, "fur_ginger", "muzzle_pink", "outfit_blue"},
    {"figure_smokey", Ears::Pointy, Hair::None, true, "fur_grey", "muzzle_cream", "outfit_red"},
    {"figure_bruno", Ears::Round, Hair::None, true, "fur_brown", "muzzle_tan", "outfit_green"},
    {"figure_honey", Ears::Round, Hair::None, true, "fur_golden", "muzzle_cream", "outfit_purple"},
    {"figure_snow", Ears::Long, Hair::None, true, "fur_white", "muzzle_pink", "outfit_teal"},
    {"figure_coco", Ears::Long, Hair::None, true, "fur_brown", "muzzle_cream", "outfit_yellow"},
};

// The hair that shows behind the head: long hair down to the shoulders, a bun on top, curls all round.
void BackHair(screens::ScreenBuilder& b, engine::GameObject& root, Hair hair, const engine::MaterialPtr& color) {
    // A style with no case here would still get the front hair, but nothing behind the head.
    switch (hair) {
        // 164 wide against the head's 150, so 7 units show on each side; it reaches from y = 108
        // down to -64, past the body's top edge at -15.
        case Hair::Long: Part(b, root, "HairBack", {0, 22}, {164, 172}, color, "Rounded"); break;
        case Hair::Bun: Part(b, root, "Bun", {0, 128}, {72, 66}, color, "Circle"); break;
        case Hair::Curly:
            for (const glm::vec2 at : {glm::vec2{-58, 82}, glm::vec2{0, 104}, glm::vec2{58, 82}, glm::vec2{-74, 30},
                                       glm::vec2{74, 30}})
                Part(b, root, "Curl", at, {78, 78}, color, "Circle");
            break;
        case Hair::None:
        case Hair::Short: break;
    }
}

}  // namespace

std::string PortraitName(const std::string& figureTemplate) {
    constexpr std::string_view kFigure = "figure_";
    const std::string_view name(figureTemplate);
    // rfind from position 0 can match only at the start, so this is a prefix test. "figure_mia"
    // drops its first 7 characters and gives "clients/mia"; a name without the prefix is kept
    // whole.
    return "clients/" + std::string(name.substr(name.rfind(kFigure, 0) == 0 ? kFigure.size() : 0));
}

engine::GameObject* BuildClientView(engine::Scene& scene, engine::Transform* parent, const FigureDesign& d,
                                    const FigureLook& look, bool portrait) {
    screens::ScreenBuilder b(scene);
    // With a parent the root is an element of kFigureSize at the parent's centre; without one it
    // is a plain scene object. The parts are placed around its centre either way.
    engine::GameObject& root = parent ? b.Element(portrait ? "Portrait" : "ClientView", parent->gameObject(), center,
                                                  {0, 0}, kFigureSize)
                                      : scene.CreateObject(portrait ? "Portrait" : "ClientView");
    Part(b, root, "Body", {0, -70}, {190, 110}, look.outfit, "button");
    // Spans y = -42 to 2, overlapping both the body's top (-15) and the head's bottom (-30), so no
    // gap shows between them.
    Part(b, root, "Neck", {0, -20}, {54, 44}, look.skin, "");
    // The ears come before the head, which hides their inner parts: a human ear is centred at 76,
    // just outside the head's radius of 75, so about half of it shows.
    for (float side : {-1.0f, 1.0f}) {
        switch (d.ears) {
            case Ears::Human: Part(b, root, "Ear", {side * 76, 42}, {34, 50}, look.skin, "Ellipse"); break;
            case Ears::Round: Part(b, root, "Ear", {side * 58, 102}, {56, 56}, look.skin, "Circle"); break;
            case Ears::Pointy: Part(b, root, "Ear", {side * 50, 108}, {58, 74}, look.skin, "figure_ear_pointy"); break;
            case Ears::Long: Part(b, root, "Ear", {side * 30, 150}, {40, 116}, look.skin, "Ellipse"); break;
        }
    }
    // Must come before the head, or the bun and curls would cover the face.
    BackHair(b, root, d.hair, look.hair);
    Part(b, root, "Head", {0, 45}, {150, 150}, look.skin, "Circle");
    if (d.hair != Hair::None) Part(b, root, "Hair", {0, 48}, {158, 158}, look.hair, "figure_hair");
    engine::Transform* eyes[2];
    // Index 0 is the eye at x = -28 and index 1 the one at 28. Their transforms are kept for the
    // mood component.
    for (int i = 0; i < 2; ++i)
        eyes[i] = &Part(b, root, "Eye", {(i == 0 ? -1.0f : 1.0f) * 28, 32}, {18, 24}, look.dark, "Ellipse").transform();
    if (d.glasses) {
        // Added after the eyes so the rings lie over them. Each ring's inner edge is at 28 - 23 =
        // 5, and the bridge reaches 6 to each side, so they join.
        for (float side : {-1.0f, 1.0f}) Part(b, root, "Glasses", {side * 28, 32}, {46, 42}, look.dark, "Ring");
        Part(b, root, "GlassesBridge", {0, 34}, {12, 4}, look.dark, "");
    }
    engine::Image* mouth = nullptr;
    if (d.animalNose) {
        // The accent colours an animal's muzzle, so its mouth is drawn dark to stand out; on a
        // human the accent colours the lips themselves.
        Part(b, root, "Muzzle", {0, 4}, {76, 54}, look.accent, "Ellipse");
        Part(b, root, "Nose", {0, 20}, {26, 17}, look.dark, "Ellipse");
        mouth = &Part(b, root, "Mouth", {0, -6}, {30, 16}, look.dark, "figure_smile");
    } else {
        mouth = &Part(b, root, "Mouth", {0, 2}, {52, 26}, look.accent, "figure_smile");
    }
    // A portrait leaves here with no components on its root, so the mouth and eyes kept above go
    // unused.
    if (portrait) return &root;
    // A drop of sweat at the temple, shown only by the worried moods.
    engine::Transform& sweat = Part(b, root, "Sweat", {62, 78}, {22, 30}, nullptr, "figure_drop").transform();
    sweat.gameObject().GetComponent<engine::Image>()->SetColor(kSweat);
    // Zero scale hides the drop while leaving its object in place for the mood component to scale
    // up.
    sweat.SetLocalScale(glm::vec3(0.0f));
    root.AddComponent<ClientView>();
    root.AddComponent<engine::Animator>();
    root.AddComponent<ClientAnimationController>();
    auto& mood = root.AddComponent<ClientFigureMood>();
    mood.mouth = mouth;
    mood.eyes[0] = eyes[0];
    mood.eyes[1] = eyes[1];
    mood.sweat = &sweat;
    return &root;
}

void RegisterClientViewTemplates(TemplateRegistry& registry) {
    for (const FigureDesign& design : kFigures) {
        const FigureLook look{registry.Material(design.skin), registry.Material(design.accent),
                              registry.Material(design.outfit), registry.Material(design.hairColor),
                              registry.Material("eye_dark")};
        // The design is captured by reference, which stays valid because kFigures lives as long as
        // the program; the look is a local, so it is copied into the template, and its pointers
        // keep the materials alive.
        registry.Register(design.templateName, [&design, look](engine::Scene& scene, engine::Transform* parent) {
            return BuildClientView(scene, parent, design, look, false);
        });
        registry.Register(PortraitName(design.templateName),
                          [&design, look](engine::Scene& scene, engine::Transform* parent) {
                              return BuildClientView(scene, parent, design, look, true);
                          });
    }
}
