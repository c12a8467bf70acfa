#include "content/templates/TeethTemplate.h"

#include "content/templates/TemplateRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Teeth.h"
#include "game/core/Tooth.h"
#include "game/economy/ToothSkinView.h"
#include "game/issues/feedback/ToothFixedBlingController.h"
#include "game/issues/feedback/ToothFixedParticleSystemController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <memory>

namespace {

constexpr int kTeethPerQuadrant = 8;
constexpr float kGap = 0.02f;   // between neighbouring crowns
constexpr float kGumY = 0.74f;  // height of the gum line above (and below) the bite
constexpr float kGumRadius = 0.15f;

// Crown proportions by place from the midline (1 central incisor ... 8 wisdom tooth).
struct CrownSize {
    float upperWidth, lowerWidth, height, depth, cuspHeight;
    int cuspsX, cuspsZ;
};
constexpr CrownSize kCrowns[kTeethPerQuadrant] = {
    {0.30f, 0.20f, 0.50f, 0.20f, 0.01f, 1, 1},  // central incisor
    {0.25f, 0.22f, 0.45f, 0.20f, 0.01f, 1, 1},  // lateral incisor
    {0.26f, 0.25f, 0.52f, 0.26f, 0.09f, 1, 1},  // canine
    {0.25f, 0.25f, 0.42f, 0.32f, 0.05f, 1, 2},  // first premolar
    {0.24f, 0.25f, 0.40f, 0.32f, 0.05f, 1, 2},  // second premolar
    {0.36f, 0.38f, 0.36f, 0.40f, 0.05f, 2, 2},  // first molar
    {0.33f, 0.35f, 0.34f, 0.38f, 0.05f, 2, 2},  // second molar
    {0.30f, 0.32f, 0.32f, 0.36f, 0.04f, 2, 2},  // wisdom tooth
};

// One half of an arch seen from above: from the midline at the front (z = frontZ) it bends back to
// the side, x = side * halfWidth * sin t, z = frontZ + depth * (1 - cos t), for t in [0, kArcEnd]: past a
// quarter turn the molars bend a little inward again, as in a real mouth.
// Teeth are placed along it by arc length.
class HalfArch {
public:
    HalfArch(float side, float halfWidth, float depth, float frontZ)
        : _side(side), _a(halfWidth), _b(depth), _z0(frontZ) {
        constexpr int kSamples = 256;
        _length.push_back(0.0f);
        glm::vec2 previous = At(0.0f);
        for (int i = 1; i <= kSamples; ++i) {
            const glm::vec2 p = At(Param(i, kSamples));
            _length.push_back(_length.back() + glm::length(p - previous));
            previous = p;
        }
    }
    // Point (x, z) at arc length s; beyond the end the curve goes on straight back.
    glm::vec2 PointAt(float s) const {
        const float total = _length.back();
        if (s > total) return At(kArcEnd) + glm::vec2(0.0f, s - total);
        return At(ParamAt(s));
    }
    // Horizontal direction pointing out of the mouth at arc length s.
    glm::vec2 OutwardAt(float s) const {
        const float t = s > _length.back() ? kArcEnd : ParamAt(s);
        const glm::vec2 tangent(_side * _a * std::cos(t), _b * std::sin(t));
        glm::vec2 n = glm::normalize(glm::vec2(tangent.y, -tangent.x));
        if (glm::dot(n, At(t) - glm::vec2(0.0f, _z0 + _b)) < 0.0f) n = -n;
        return n;
    }

private:
    static constexpr float kArcEnd = 0.7f * glm::pi<float>();
    static float Param(int i, int n) { return kArcEnd * static_cast<float>(i) / static_cast<float>(n); }
    glm::vec2 At(float t) const { return {_side * _a * std::sin(t), _z0 + _b * (1.0f - std::cos(t))}; }
    float ParamAt(float s) const {
        const int n = static_cast<int>(_length.size()) - 1;
        const auto it = std::lower_bound(_length.begin(), _length.end(), s);
        const int i = std::clamp(static_cast<int>(it - _length.begin()), 1, n);
        const float span = _length[i] - _length[i - 1];
        const float f = span > 0.0f ? (s - _length[i - 1]) / span : 0.0f;
        return Param(i - 1, n) + f * (Param(i, n) - Param(i - 1, n));
    }

    float _side, _a, _b, _z0;
    std::vector<float> _length;
};

struct Quadrant {
    int tens;
    bool upper;
    float side;  // -1: the patient's right, at -X
};
constexpr Quadrant kQuadrants[4] = {{1, true, -1.0f}, {2, true, 1.0f}, {3, false, 1.0f}, {4, false, -1.0f}};

HalfArch ArchOf(const Quadrant& q) {
    // The lower arch sits a little behind and inside the upper one, as in a normal bite.
    // Both bend round one centre, (0, kArchCentreZ) seen from above, where the tools swing: a tool tip
    // held at the arch's radius then reaches every tooth from the front teeth to the molars.
    return q.upper ? HalfArch(q.side, 1.45f, 1.45f, kArchCentreZ - 1.45f)
                   : HalfArch(q.side, 1.37f, 1.37f, kArchCentreZ - 1.37f);
}

ToothDesign DesignTooth(const Quadrant& q, int place, float s, const HalfArch& arch, const TeethStyle& style) {
    const CrownSize& c = kCrowns[place - 1];
    const bool canine = place == 3;
    ToothDesign t;
    t.id = q.tens * 10 + place;
    t.shape.size = {q.upper ? c.upperWidth : c.lowerWidth, c.height * (canine ? style.canineLength : 1.0f), c.depth};
    // Well rounded: incisors read as soft-edged blades, canines as rounded points, the back teeth as
    // domes with their cusps.
    t.shape.cornerRadius = 0.42f * std::min(t.shape.size.x, t.shape.size.z);
    t.shape.taper = 0.78f;
    // A longer canine also gets a sharper point.
    t.shape.cuspHeight = c.cuspHeight * (canine ? style.canineLength * style.canineLength : 1.0f);
    t.shape.cuspsX = c.cuspsX;
    t.shape.cuspsZ = c.cuspsZ;

    const glm::vec2 xz = arch.PointAt(s);
    const float halfHeight = 0.5f * t.shape.size.y;
    t.position = {xz.x, q.upper ? kGumY - halfHeight : -kGumY + halfHeight, xz.y};
    // Front (-Z) turned to face out of the arch; upper crowns turned over to bite downward.
    const glm::vec2 out = arch.OutwardAt(s);
    const float yaw = std::atan2(-out.x, -out.y);
    t.rotation = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    if (q.upper) t.rotation = t.rotation * glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
    return t;
}

// The gum: a ridge along the arch over the teeth's necks. Each half starts a little past the midline,
// on the other half's side, so the two meet without a seam.
engine::MeshPtr GumOf(const Quadrant& q, const HalfArch& arch, float length) {
    std::vector<glm::vec3> points;
    constexpr int kPoints = 24;
    constexpr float kPastMidline = 0.12f;
    const float y = q.upper ? kGumY + 0.04f : -kGumY - 0.04f;
    points.emplace_back(-q.side * kPastMidline, y, arch.PointAt(0.0f).y);
    for (int i = 0; i <= kPoints; ++i) {
        const glm::vec2 xz = arch.PointAt(length * static_cast<float>(i) / kPoints);
        points.emplace_back(xz.x, y, xz.y);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Primitives::BuildTube(points, kGumRadius, 12, *mesh);
    mesh->name = "Gum";
    return mesh;
}

// After a win the sparkles run across the upper arch from the patient's right, then the lower one.
constexpr float kSparkleSweepSeconds = 0.6f;
constexpr float kLowerArchAfter = 0.25f;

float SparkleDelay(const ToothDesign& t) {
    const float across = std::clamp((t.position.x + 1.5f) / 3.0f, 0.0f, 1.0f);
    return 1.0f + kSparkleSweepSeconds * across + (Tooth::IsUpperJaw(t.id) ? 0.0f : kLowerArchAfter);
}

// A burst of warm white sparkles in front of the crown: when the tooth's last issue is fixed, and
// after the tooth's delay once the stage is won.
void AddSparkles(engine::Scene& scene, engine::Transform& tooth, const ToothDesign& design) {
    engine::GameObject& go = scene.CreateObject("Sparkles", &tooth);
    go.transform().SetLocalPosition({0.0f, 0.05f, -0.5f * design.shape.size.z - 0.04f});
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.duration = 0.6f;
    particles.rateOverTime = 0.0f;
    particles.bursts = {{0.0f, 14}};
    particles.maxParticles = 14;
    particles.startLifetime = 0.55f;
    particles.startSpeed = 0.7f;
    particles.startSize = 0.07f;
    particles.shapeRadius = 0.12f;
    particles.SetStartColor({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.55f, 1.0f});
    particles.randomSeed = static_cast<std::uint32_t>(design.id);  // its own sequence, apart from the game's
    go.AddComponent<ToothFixedParticleSystemController>().stageFinishedDelay = design.stageFinishedDelay;
}

engine::GameObject& BuildTooth(engine::Scene& scene, engine::Transform& group, const ToothDesign& design,
                               const engine::MaterialPtr& enamel, const TemplateRegistry& registry) {
    engine::GameObject& go = scene.CreateObject("Tooth_" + std::to_string(design.id), &group);
    go.transform().SetLocalPosition(design.position);
    go.transform().SetLocalRotation(design.rotation);

    std::vector<engine::GameObject*> views(kToothIssueKinds, nullptr);
    engine::GameObject& healthy = scene.CreateObject("Healthy", &go.transform());
    healthy.AddComponent<engine::MeshRenderer>(design.mesh, enamel);
    healthy.AddComponent<ToothFixedBlingController>();
    healthy.AddComponent<ToothSkinView>();
    views[0] = &healthy;

    AddSparkles(scene, go.transform(), design);

    Tooth& tooth = go.AddComponent<Tooth>();
    tooth.toothId = design.id;
    tooth.issueObjects = std::move(views);
    // The design lives in the template's layout, as long as the registry.
    tooth.viewBuilder = [&design, &registry](engine::Scene& s, engine::Transform& at,
                                             ToothIssueDefinition kind) -> engine::GameObject* {
        const IssueViewBuilder& build = registry.issueViewBuilder(kind);
        return build ? build(s, at, design) : nullptr;
    };
    return go;
}

}  // namespace

std::vector<ToothDesign> AdultToothPlaces(const TeethStyle& style) {
    std::vector<ToothDesign> teeth;
    for (const Quadrant& q : kQuadrants) {
        const HalfArch arch = ArchOf(q);
        float s = 0.5f * kGap;
        for (int place = 1; place <= kTeethPerQuadrant; ++place) {
            const float width = q.upper ? kCrowns[place - 1].upperWidth : kCrowns[place - 1].lowerWidth;
            teeth.push_back(DesignTooth(q, place, s + 0.5f * width, arch, style));
            s += width + kGap;
        }
    }
    return teeth;
}

TeethLayout AdultTeethLayout(const TeethStyle& style) {
    TeethLayout layout;
    layout.teeth = AdultToothPlaces(style);
    for (ToothDesign& t : layout.teeth) {
        // Seven cells an edge keep the cusps round at the size a tooth is seen, at half the
        // triangles of the default (a software renderer draws every one of them); the plaque
        // shell, spread over the mesh, still leaves most of a front after a preshatter.
        t.shape.subdivisions = 7;
        t.mesh = engine::Primitives::Tooth(t.shape);
        // Drawn with four cells an edge at the size a tooth shows in a phone-sized window.
        engine::ToothShape coarse = t.shape;
        coarse.subdivisions = 4;
        t.mesh->lowDetail = engine::Primitives::Tooth(coarse);
        t.mesh->lowDetailBelowPixels = 160.0f;
        t.stageFinishedDelay = SparkleDelay(t);
    }
    // Each gum runs along its quadrant's arch as far as its last tooth reaches.
    for (std::size_t qi = 0; qi < 4; ++qi) {
        const Quadrant& q = kQuadrants[qi];
        float length = 0.5f * kGap;
        for (int place = 1; place <= kTeethPerQuadrant; ++place)
            length += (q.upper ? kCrowns[place - 1].upperWidth : kCrowns[place - 1].lowerWidth) + kGap;
        layout.gums[qi] = GumOf(q, ArchOf(q), length);
    }
    return layout;
}

engine::GameObject* BuildTeeth(engine::Scene& scene, engine::Transform* parent, const TeethLayout& layout,
                               const TemplateRegistry& registry) {
    engine::GameObject& root = scene.CreateObject("Teeth", parent);
    engine::Transform* groups[4] = {};
    for (std::size_t qi = 0; qi < 4; ++qi) {
        engine::GameObject& group = scene.CreateObject(std::string(TeethLayout::kGroups[qi]), &root.transform());
        groups[qi] = &group.transform();
        engine::GameObject& gum = scene.CreateObject("Gum", groups[qi]);
        gum.AddComponent<engine::MeshRenderer>(layout.gums[qi], layout.gum);
    }
    for (const ToothDesign& design : layout.teeth)
        BuildTooth(scene, *groups[design.id / 10 - 1], design, layout.enamel, registry);

    Teeth& teeth = root.AddComponent<Teeth>();
    teeth.topRight = groups[0];
    teeth.topLeft = groups[1];
    teeth.botLeft = groups[2];
    teeth.botRight = groups[3];
    return &root;
}

void RegisterTeethTemplates(TemplateRegistry& registry) {
    auto add = [&registry](const char* name, TeethStyle style) {
        auto built = std::make_shared<TeethLayout>(AdultTeethLayout(style));
        built->enamel = registry.Material("tooth_enamel");
        built->gum = registry.Material("gum");
        std::shared_ptr<const TeethLayout> layout = std::move(built);
        registry.Register(name, [layout, &registry](engine::Scene& scene, engine::Transform* parent) {
            return BuildTeeth(scene, parent, *layout, registry);
        });
    };
    add("teeth_adult", TeethStyle{});
    add("teeth_fangs", TeethStyle{1.35f});
}
