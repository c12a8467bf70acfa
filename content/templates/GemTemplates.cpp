#include "content/templates/GemTemplates.h"

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "content/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/issues/engraving/EngravingLayers.h"
#include "game/issues/engraving/GemGlint.h"
#include "game/issues/engraving/GemRandomColor.h"
#include "game/issues/engraving/GemView.h"

namespace {

using Outline = std::vector<glm::vec2>;  // around its centre (0, 0), counter-clockwise, radius about 1

constexpr float kGemRadius = 0.042f;      // world units, of the stone as seen
constexpr float kColliderRadius = 0.034f;  // a little inside the stone: gems may touch, never stack
constexpr float kGirdle = 0.35f;      // height of the stone's side wall, share of the radius
constexpr float kCrown = 0.75f;       // height of the table above the base, share of the radius
constexpr float kTable = 0.5f;        // size of the flat top, share of the outline
constexpr int kRoundPoints = 16;

Outline Polar(int points, const std::function<float(float)>& radiusAt) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(radiusAt(a) * glm::vec2(std::cos(a), std::sin(a)));
    }
    return outline;
}

Outline Round() {
    return Polar(kRoundPoints, [](float) { return 1.0f; });
}
Outline Star() {
    return Polar(10, [](float a) { return std::fmod(a + 0.01f, glm::two_pi<float>() / 5.0f) < 0.3f ? 1.15f : 0.5f; });
}
Outline Flower() {
    return Polar(30, [](float a) { return 0.72f + 0.3f * std::cos(5.0f * a); });
}
Outline Square() {  // a cushion: a square with eased corners, set as a diamond
    return Polar(kRoundPoints, [](float a) {
        const float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
        return 0.9f / std::pow(std::pow(c, 6.0f) + std::pow(s, 6.0f), 1.0f / 6.0f) * 0.85f;
    });
}
Outline Heart() {
    Outline outline;
    for (int i = 0; i < kRoundPoints; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / kRoundPoints;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        outline.emplace_back(-x / 15.0f, y / 15.0f + 0.15f);
    }
    return outline;
}
Outline Drop() {  // round below, pointed above
    return Polar(kRoundPoints, [](float a) {
        const float up = std::max(0.0f, std::sin(a));
        return 0.8f + 0.45f * up * up * up * up;
    });
}
Outline Moon() {  // a thick crescent opening to the right, seen from a point in its thick part
    Outline outline;
    const glm::vec2 centre(-0.35f, 0.0f);
    for (int i = 0; i < kRoundPoints; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kRoundPoints;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Out along d from the centre to the outer circle (radius 1 about the origin), stopping at the
        // bite (radius 0.7 about (0.55, 0)) when the ray meets it first.
        const float b = glm::dot(centre, d), c = glm::dot(centre, centre) - 1.0f;
        float r = -b + std::sqrt(b * b - c);
        const glm::vec2 bite(0.55f, 0.0f);
        const glm::vec2 o = centre - bite;
        const float bb = glm::dot(o, d), cc = glm::dot(o, o) - 0.49f;
        if (bb * bb - cc > 0.0f) {
            const float enter = -bb - std::sqrt(bb * bb - cc);
            if (enter > 0.0f && enter < r) r = enter;
        }
        outline.push_back(centre + d * r);
    }
    for (glm::vec2& p : outline) p -= centre;  // the stone's centre is the point it was seen from
    return outline;
}
Outline Skull() {  // a round cranium over a narrower jaw
    return Polar(kRoundPoints, [](float a) {
        const float s = std::sin(a);
        return s >= -0.3f ? 1.0f : 1.0f - 0.32f * std::min(1.0f, (-s - 0.3f) / 0.4f);
    });
}
Outline Crown() {  // three points over a band
    Outline outline = {{-1.0f, -0.6f}, {1.0f, -0.6f},  {1.0f, 0.75f}, {0.5f, 0.15f},
                       {0.0f, 0.95f},  {-0.5f, 0.15f}, {-1.0f, 0.75f}};
    for (glm::vec2& p : outline) p.y -= 0.05f;
    return outline;
}

// Adds a triangle with its own corners and flat normal, wound so that it faces `outward`.
void Facet(engine::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& outward) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    const float length = glm::length(n);
    if (length < 1e-12f) return;
    n /= length;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const glm::vec3& p : {a, b, c}) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// The cut stone: straight side walls up from the surface to the girdle, facets up to the flat table.
void AddStone(engine::Mesh& mesh, const Outline& outline, float radius, const glm::vec2& offset = glm::vec2(0.0f)) {
    const std::size_t n = outline.size();
    const float girdle = kGirdle * radius, crown = kCrown * radius;
    auto at = [&](const glm::vec2& p, float scale, float z) { return glm::vec3((p * scale) * radius + offset, z); };
    const glm::vec3 top(offset, crown);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 p = outline[i], q = outline[(i + 1) % n];
        const glm::vec3 out(glm::vec2(p + q) * 0.5f, 0.0f);
        const glm::vec3 b0 = at(p, 1.0f, 0.0f), b1 = at(q, 1.0f, 0.0f);
        const glm::vec3 g0 = at(p, 1.0f, girdle), g1 = at(q, 1.0f, girdle);
        const glm::vec3 t0 = at(p, kTable, crown), t1 = at(q, kTable, crown);
        Facet(mesh, b0, b1, g1, out);
        Facet(mesh, b0, g1, g0, out);
        Facet(mesh, g0, g1, t1, out + glm::vec3(0, 0, 1));
        Facet(mesh, g0, t1, t0, out + glm::vec3(0, 0, 1));
        Facet(mesh, t0, t1, top, {0, 0, 1});
    }
}

// A four-pointed star of light, flat, facing +Z.
engine::MeshPtr GlintMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Gem Glint";
    constexpr float kLong = 1.0f, kThin = 0.16f;
    for (int arm = 0; arm < 4; ++arm) {
        const float a = glm::half_pi<float>() * static_cast<float>(arm);
        const glm::vec2 d(std::cos(a), std::sin(a)), s(-d.y, d.x);
        Facet(*mesh, glm::vec3(0.0f), glm::vec3(d * kLong, 0.0f), glm::vec3(s * kThin, 0.0f), {0, 0, 1});
        Facet(*mesh, glm::vec3(0.0f), glm::vec3(-s * kThin, 0.0f), glm::vec3(d * kLong, 0.0f), {0, 0, 1});
    }
    return mesh;
}

struct GemSkin {
    const char* name;
    Outline (*outline)();
    std::vector<engine::Color> colors;  // the stone takes one of them at random
    bool eyes = false;                  // two dark sockets on the table
};

const std::vector<GemSkin>& Skins() {
    static const std::vector<GemSkin> skins = {
        {"gem_round",
         &Round,
         {{0.90f, 0.12f, 0.25f, 1},
          {0.15f, 0.40f, 0.95f, 1},
          {0.10f, 0.80f, 0.45f, 1},
          {0.65f, 0.25f, 0.90f, 1},
          {1.00f, 0.75f, 0.15f, 1}}},
        {"gem_heart", &Heart, {{1.00f, 0.20f, 0.45f, 1}, {0.95f, 0.45f, 0.70f, 1}, {0.85f, 0.08f, 0.20f, 1}}},
        {"gem_star", &Star, {{1.00f, 0.85f, 0.20f, 1}, {1.00f, 0.65f, 0.10f, 1}, {0.95f, 0.95f, 0.55f, 1}}},
        {"gem_square", &Square, {{0.20f, 0.85f, 0.95f, 1}, {0.25f, 0.45f, 1.00f, 1}, {0.70f, 0.95f, 1.00f, 1}}},
        {"gem_drop", &Drop, {{0.10f, 0.75f, 0.75f, 1}, {0.30f, 0.90f, 0.60f, 1}, {0.40f, 0.65f, 1.00f, 1}}},
        {"gem_moon", &Moon, {{0.95f, 0.93f, 0.70f, 1}, {0.80f, 0.85f, 0.95f, 1}}},
        {"gem_skull", &Skull, {{0.96f, 0.94f, 0.88f, 1}, {0.55f, 0.95f, 0.35f, 1}}, true},
        {"gem_flower", &Flower, {{1.00f, 0.45f, 0.80f, 1}, {0.80f, 0.45f, 1.00f, 1}, {1.00f, 1.00f, 1.00f, 1}}},
        {"gem_crown", &Crown, {{1.00f, 0.78f, 0.18f, 1}, {0.95f, 0.62f, 0.10f, 1}}},
    };
    return skins;
}

// Everything a skin's copies share, made once.
struct GemLook {
    engine::MeshPtr stone;
    engine::MaterialPtr gem, sockets, glint;
    std::vector<engine::Color> colors;
};

GemLook MakeLook(const GemSkin& skin) {
    GemLook look;
    auto stone = std::make_shared<engine::Mesh>();
    stone->name = std::string("Gem ") + skin.name;
    AddStone(*stone, skin.outline(), kGemRadius);
    if (skin.eyes) {
        stone->subMeshes.push_back({0, static_cast<std::uint32_t>(stone->indices.size())});
        const auto start = static_cast<std::uint32_t>(stone->indices.size());
        const Outline socket = Polar(8, [](float) { return 1.0f; });
        for (float side : {-1.0f, 1.0f}) {
            engine::Mesh eye;
            AddStone(eye, socket, 0.22f * kGemRadius, {side * 0.3f * kGemRadius, 0.12f * kGemRadius});
            const auto base = static_cast<std::uint32_t>(stone->vertices.size());
            for (std::size_t i = 0; i < eye.vertices.size(); ++i) {
                // Raised to sit on the table.
                stone->vertices.push_back(eye.vertices[i] + glm::vec3(0, 0, kCrown * kGemRadius - 0.002f));
                stone->normals.push_back(eye.normals[i]);
            }
            for (std::uint32_t index : eye.indices) stone->indices.push_back(base + index);
        }
        stone->subMeshes.push_back({start, static_cast<std::uint32_t>(stone->indices.size()) - start});
    }
    look.stone = std::move(stone);
    look.gem = engine::Material::Create(std::string("Gem ") + skin.name, skin.colors.front());
    look.gem->SetFloat("_Glossiness", 0.95f);
    look.gem->SetColor(engine::Material::kEmissionColor, {0.18f, 0.18f, 0.2f, 1});
    look.sockets = engine::Material::Create("Gem Sockets", {0.08f, 0.08f, 0.1f, 1});
    look.glint = engine::Material::Create("Gem Glint", engine::colors::white);
    look.glint->SetColor(engine::Material::kEmissionColor, {1, 1, 1, 1});
    look.colors = skin.colors;
    return look;
}

engine::GameObject* BuildGem(engine::Scene& scene, engine::Transform* parent, const GemLook& look,
                             const engine::MeshPtr& glintMesh) {
    engine::GameObject& root = scene.CreateObject("Gem", parent);
    root.SetLayer(EngravingLayers::GemsLayer());
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetRadius(kColliderRadius);
    engine::GameObject& model = scene.CreateObject("Model", &root.transform());
    auto& renderer = model.AddComponent<engine::MeshRenderer>(look.stone);
    renderer.SetSharedMaterials({look.gem, look.sockets});
    renderer.castShadows = false;
    model.AddComponent<GemRandomColor>().MaterialColors = look.colors;
    engine::GameObject& glint = scene.CreateObject("Glint", &model.transform());
    glint.transform().SetLocalPosition({0.25f * kGemRadius, 0.25f * kGemRadius, kCrown * kGemRadius + 0.003f});
    glint.AddComponent<engine::MeshRenderer>(glintMesh, look.glint).castShadows = false;
    glint.AddComponent<GemGlint>();  // pulses the glint's own scale; its size comes from the mesh
    root.AddComponent<GemView>().attachedView = &renderer;
    return &root;
}

}  // namespace

const std::vector<std::string>& GemTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const GemSkin& skin : Skins()) list.emplace_back(skin.name);
        return list;
    }();
    return names;
}

void RegisterGemTemplates(TemplateRegistry& registry) {
    auto glintMesh = GlintMesh();
    // The glint is drawn at the gem's size: its mesh is one unit long, scaled here.
    for (glm::vec3& v : glintMesh->vertices) v *= 0.045f;
    for (const GemSkin& skin : Skins()) {
        auto look = std::make_shared<const GemLook>(MakeLook(skin));
        registry.Register(skin.name, [look, glintMesh](engine::Scene& scene, engine::Transform* parent) {
            return BuildGem(scene, parent, *look, glintMesh);
        });
    }
}
