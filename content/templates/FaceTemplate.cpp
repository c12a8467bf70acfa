#include "content/templates/FaceTemplate.h"

#include "content/templates/MeshCombiner.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/Face.h"
#include "game/core/FaceFakeBreathe.h"
#include "game/stress/JawStressMover.h"
#include "game/stress/NeckStressMover.h"
#include "game/tools/UvulaMover.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

namespace {

// Bones, in the head's frame (the mouth's frame: the bite at the origin).
const glm::vec3 kNeckBone{0.0f, -2.6f, 3.0f};  // the neck turns about its base
const glm::vec3 kJawHinge{0.0f, 0.3f, 2.0f};   // deep in the head, near the ears
const glm::vec3 kUvulaRoot{0.0f, 0.2f, 0.7f};  // the top of the throat, just in front of its back wall

// The mouth opening: an ellipse of lips around the bite, bending back toward the corners.
constexpr float kMouthHalfWidth = 1.6f;
constexpr float kMouthHalfHeight = 0.92f;
constexpr float kLipRadius = 0.22f;

const engine::MeshPtr& UnitSphere() {
    static const engine::MeshPtr sphere = engine::Primitives::Sphere(1.0f, 32, 20);
    return sphere;
}

// For the face's small parts (ears, nose, cheeks): a third of the big sphere's triangles, which a
// software renderer would spend on shapes a few dozen pixels across.
const engine::Mesh& SmallSphere() {
    static const engine::MeshPtr sphere = engine::Primitives::Sphere(1.0f, 20, 12);
    return *sphere;
}

// Half of the lip ring, from angle `from` to `to` (0 is the left corner, pi / 2 the top). Both lips thin
// out toward the corners; the upper one dips in the middle between two peaks (its bow), the lower one
// is fuller.
engine::MeshPtr Lip(float from, float to, const glm::vec3& offset) {
    std::vector<glm::vec3> points;
    std::vector<float> radii;
    constexpr int kPoints = 40;
    for (int i = 0; i <= kPoints; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kPoints;
        const float x = kMouthHalfWidth * std::cos(a);
        const float across = x / kMouthHalfWidth;  // -1 .. 1 from corner to corner
        const bool upper = std::sin(a) > 0.0f;
        const float z = -1.42f + 0.4f * across * across;
        float y = kMouthHalfHeight * std::sin(a);
        const float middle = std::sqrt(std::max(0.0f, 1.0f - across * across));  // 0 at the corners
        float radius = kLipRadius * (0.55f + (upper ? 0.45f : 0.75f) * middle);
        if (upper) {
            const float bow = std::exp(-(across * across) / 0.01f);
            const float peaks = std::exp(-std::pow(std::abs(across) - 0.2f, 2.0f) / 0.012f);
            y += 0.035f * peaks - 0.05f * bow;
            radius *= 1.0f - 0.15f * bow;
        }
        points.push_back(glm::vec3(x, y, z) - offset);
        radii.push_back(radius);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Primitives::BuildTube(points, radii, 14, *mesh);
    return mesh;
}

void AddEars(MeshCombiner& secondary, MeshCombiner& primary, const FaceStyle& style) {
    const engine::Mesh& sphere = SmallSphere();
    for (float side : {-1.0f, 1.0f}) {
        switch (style.ears) {
            case FaceStyle::Ears::Human:
                primary.Add(sphere, Place({side * 2.5f, 1.0f, 2.9f}, {0.28f, 0.55f, 0.35f}));
                break;
            case FaceStyle::Ears::Round:
                primary.Add(sphere, Place({side * 1.9f, 3.6f, 2.6f}, glm::vec3(0.8f)));
                secondary.Add(sphere, Place({side * 1.9f, 3.6f, 1.9f}, {0.5f, 0.5f, 0.25f}));
                break;
            case FaceStyle::Ears::Pointy:
                primary.Add(sphere,
                            Place({side * 1.55f, 3.75f, 2.4f}, {0.0f, 0.0f, -side * 22.0f}, {0.65f, 1.1f, 0.35f}));
                secondary.Add(sphere,
                              Place({side * 1.55f, 3.7f, 2.1f}, {0.0f, 0.0f, -side * 22.0f}, {0.4f, 0.75f, 0.2f}));
                break;
            case FaceStyle::Ears::Long:
                primary.Add(sphere, Place({side * 0.9f, 5.0f, 2.8f}, {0.0f, 0.0f, -side * 8.0f}, {0.45f, 1.9f, 0.35f}));
                secondary.Add(sphere,
                              Place({side * 0.9f, 5.0f, 2.5f}, {0.0f, 0.0f, -side * 8.0f}, {0.28f, 1.5f, 0.2f}));
                break;
        }
    }
}

// Joins the three slots of a skin piece into one mesh with three submeshes.
engine::MeshPtr SkinPiece(const char* name, MeshCombiner& features, MeshCombiner& secondary, MeshCombiner& primary) {
    MeshCombiner piece;
    for (MeshCombiner* slot : {&features, &secondary, &primary}) {
        piece.Add(*slot->Build("slot"));
        piece.NextSubMesh();
    }
    return piece.Build(name);
}

engine::MeshPtr HeadPiece(const FaceStyle& style) {
    const engine::Mesh& sphere = *UnitSphere();
    const engine::Mesh& small = SmallSphere();
    MeshCombiner features, secondary, primary;
    primary.Add(sphere, Place({0.0f, 0.9f, 3.6f}, {2.55f, 3.0f, 2.6f}));
    for (float side : {-1.0f, 1.0f}) primary.Add(small, Place({side * 1.95f, -0.25f, 0.35f}, {0.75f, 0.9f, 0.85f}));
    secondary.Add(*Lip(0.0f, glm::pi<float>(), glm::vec3(0.0f)));
    AddEars(secondary, primary, style);
    // Lids over the top of each eye (the eyes themselves are separate pieces) and a brow above.
    for (float side : {-1.0f, 1.0f}) {
        primary.Add(small, Place({side * 0.8f, 2.66f, 1.28f}, {0.4f, 0.2f, 0.39f}));
        features.Add(small, Place({side * 0.8f, 3.0f, 1.05f}, {0.0f, 0.0f, -side * 10.0f}, {0.34f, 0.07f, 0.12f}));
    }
    if (style.hair) features.Add(sphere, Place({0.0f, 2.2f, 3.9f}, {2.6f, 2.2f, 2.5f}));
    if (style.longHair)
        for (float side : {-1.0f, 1.0f}) features.Add(sphere, Place({side * 2.3f, 0.8f, 2.8f}, {0.7f, 2.2f, 1.2f}));
    if (style.animalNose) {
        features.Add(small, Place({0.0f, 1.3f, -1.35f}, {0.38f, 0.26f, 0.28f}));
        for (float side : {-1.0f, 1.0f})
            secondary.Add(small, Place({side * 0.45f, 1.15f, -1.25f}, {0.5f, 0.35f, 0.35f}));
    } else {
        primary.Add(small, Place({0.0f, 1.5f, -1.1f}, {0.42f, 0.55f, 0.45f}));
        for (float side : {-1.0f, 1.0f}) features.Add(small, Place({side * 0.14f, 1.2f, -1.4f}, glm::vec3(0.07f)));
    }
    if (style.whiskers) {
        const engine::MeshPtr whisker = engine::Primitives::Cylinder(0.02f, 1.3f, 6);
        for (float side : {-1.0f, 1.0f})
            for (float tilt : {-12.0f, 0.0f, 12.0f})
                features.Add(*whisker, Place({side * 1.2f, 1.15f + tilt * 0.008f, -1.3f},
                                             {0.0f, 0.0f, 90.0f + side * tilt}, glm::vec3(1.0f)));
    }
    return SkinPiece("Head", features, secondary, primary);
}

engine::MeshPtr JawPiece() {
    MeshCombiner features, secondary, primary;
    secondary.Add(*Lip(glm::pi<float>(), glm::two_pi<float>(), kJawHinge));
    primary.Add(*UnitSphere(), Place(glm::vec3(0.0f, -1.55f, 0.45f) - kJawHinge, {1.85f, 1.05f, 1.45f}));
    return SkinPiece("Jaw", features, secondary, primary);
}

engine::MeshPtr NeckPiece() {
    MeshCombiner features, secondary, primary;
    // Rounded at both ends: the top sinks into the head, the bottom into the shirt.
    primary.Add(*engine::Primitives::Capsule(1.15f, 4.4f, 24, 4), Place({0.0f, -1.2f, 0.0f}));
    return SkinPiece("Neck", features, secondary, primary);
}

engine::GameObject& Part(engine::Scene& scene, const char* name, engine::Transform& parent, const glm::vec3& position,
                         const engine::MeshPtr& mesh = nullptr, engine::MaterialPtr material = nullptr) {
    engine::GameObject& go = scene.CreateObject(name, &parent);
    go.transform().SetLocalPosition(position);
    if (mesh) go.AddComponent<engine::MeshRenderer>(mesh, std::move(material));
    return go;
}

// A skin piece starts in the template's own materials; the client's replace slots 1 and 2.
void DressSkin(engine::GameObject& piece, const FaceParts& p) {
    piece.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({p.features, p.lips, p.skin});
}

}  // namespace

FaceParts BuildFaceMeshes(const FaceStyle& style) {
    const engine::MeshPtr& sphere = UnitSphere();
    FaceParts m;
    m.neck = NeckPiece();
    m.head = HeadPiece(style);
    m.jaw = JawPiece();
    MeshCombiner one;
    one.Add(*sphere, Place({0.0f, 0.0f, 1.15f}, {1.7f, 1.0f, 0.3f}));
    m.mouthInside = one.Build("MouthInside");
    // The mouth darkens toward the throat: a deeper shade over the middle of its back.
    one.Add(*sphere, Place({0.0f, -0.05f, 0.9f}, {1.05f, 0.6f, 0.1f}));
    m.throat = one.Build("Throat");
    // The uvula hangs from the top of the throat: a drop, narrow where it joins, round at its end.
    one.Add(*sphere, Place({0.0f, -0.18f, 0.0f}, {0.075f, 0.18f, 0.075f}));
    one.Add(*sphere, Place({0.0f, -0.33f, 0.0f}, glm::vec3(0.09f)));
    m.uvula = one.Build("Uvula");
    one.Add(*sphere, Place(glm::vec3(0.0f, -0.55f, 0.35f) - kJawHinge, {0.85f, 0.22f, 0.9f}));
    m.tongue = one.Build("Tongue");
    m.eyeWhite = engine::Primitives::Sphere(0.36f, 20, 14);
    m.pupil = engine::Primitives::Sphere(0.17f, 16, 10);
    one.Add(*engine::Primitives::Capsule(1.4f, 7.0f, 24, 8),
            Place({0.0f, -5.6f, 3.3f}, {0.0f, 0.0f, 90.0f}, glm::vec3(1.0f)));
    m.shirt = one.Build("Shirt");
    return m;
}

engine::GameObject* BuildFace(engine::Scene& scene, engine::Transform* parent, const FaceParts& m) {
    engine::GameObject& root = scene.CreateObject("Face", parent);
    Part(scene, "Shirt", root.transform(), glm::vec3(0.0f), m.shirt, m.outfit);

    engine::GameObject& neck = Part(scene, "Neck", root.transform(), kNeckBone, m.neck);
    DressSkin(neck, m);
    engine::GameObject& head = Part(scene, "Head", neck.transform(), -kNeckBone, m.head);
    DressSkin(head, m);
    Part(scene, "MouthInside", head.transform(), glm::vec3(0.0f), m.mouthInside, m.mouth);
    Part(scene, "Throat", head.transform(), glm::vec3(0.0f), m.throat, m.mouthDeep);
    engine::GameObject& uvula = Part(scene, "Uvula", head.transform(), kUvulaRoot, m.uvula, m.tongueColor);
    uvula.AddComponent<UvulaMover>();
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject& eye = Part(scene, side < 0 ? "EyeRight" : "EyeLeft", head.transform(),
                                       {side * 0.8f, 2.45f, 1.3f}, m.eyeWhite, m.eyeWhiteColor);
        Part(scene, "Pupil", eye.transform(), {0.0f, 0.0f, -0.31f}, m.pupil, m.eyeDark);
    }
    engine::GameObject& topPivot = Part(scene, "TopTeethPivot", head.transform(), glm::vec3(0.0f));

    engine::GameObject& jaw = Part(scene, "Jaw", head.transform(), kJawHinge, m.jaw);
    DressSkin(jaw, m);
    Part(scene, "Tongue", jaw.transform(), glm::vec3(0.0f), m.tongue, m.tongueColor);
    engine::GameObject& botPivot = Part(scene, "BotTeethPivot", jaw.transform(), -kJawHinge);

    Face& face = root.AddComponent<Face>();
    face.topTeethPivot = &topPivot.transform();
    face.botTeethPivot = &botPivot.transform();
    face.jawStressMover = &jaw.AddComponent<JawStressMover>();
    face.neckStressMover = &neck.AddComponent<NeckStressMover>();
    root.AddComponent<FaceFakeBreathe>();
    return &root;
}

void RegisterFaceTemplates(TemplateRegistry& registry) {
    using Ears = FaceStyle::Ears;
    // `features`: the hair, brows and nose in one colour.
    auto add = [&registry](const char* name, const FaceStyle& style, const char* features = "face_features") {
        auto built = std::make_shared<FaceParts>(BuildFaceMeshes(style));
        built->features = registry.Material(features);
        built->lips = registry.Material("lips_default");
        built->skin = registry.Material("skin_default");
        built->mouth = registry.Material("mouth_inside");
        built->mouthDeep = registry.Material("mouth_deep");
        built->tongueColor = registry.Material("tongue");
        built->eyeWhiteColor = registry.Material("eye_white");
        built->eyeDark = registry.Material("eye_dark");
        built->outfit = registry.Material("outfit_default");
        std::shared_ptr<const FaceParts> parts = std::move(built);
        registry.Register(name, [parts](engine::Scene& scene, engine::Transform* parent) {
            return BuildFace(scene, parent, *parts);
        });
    };
    add("face_human", {Ears::Human, true, false, false, false});
    add("face_human_blonde", {Ears::Human, true, false, false, false}, "hair_blonde");
    add("face_human_long", {Ears::Human, true, true, false, false}, "hair_chestnut");
    add("face_human_long_black", {Ears::Human, true, true, false, false}, "hair_black");
    add("face_human_long_blonde", {Ears::Human, true, true, false, false}, "hair_blonde");
    add("face_human_long_red", {Ears::Human, true, true, false, false}, "hair_red");
    add("face_bald", {Ears::Human, false, false, false, false});
    add("face_cat", {Ears::Pointy, false, false, true, true});
    add("face_bear", {Ears::Round, false, false, true, false});
    add("face_bunny", {Ears::Long, false, false, true, true});
}
