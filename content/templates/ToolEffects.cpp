#include "content/templates/ToolEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/issues/plaque/DecayParticleSystemColorController.h"
#include "game/tools/GoldenerToolWorkingParticleSystemController.h"
#include "game/tools/ToolWaterEffect.h"
#include "game/tools/ToolWorkingParticleSystemController.h"

namespace {

using Kind = ToothIssueDefinition;

// What differs between the effects; the rest is shared.
struct Effect {
    const char* name;
    float rate;      // particles per second
    float lifetime;  // seconds
    float speed;     // outward from the tip; negative draws them in
    float size;
    float radius;    // of the sphere they start in
    float gravity;
    float ahead;     // how far in front of the tip it starts (the goldener blows from its nozzle)
    engine::Color from;
    engine::Color to;
    std::uint32_t seed;  // each its own sequence: effects never shift the game's random draws
};

constexpr engine::Color kIvory{0.96f, 0.94f, 0.86f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

const Effect* EffectOf(Kind kind) {
    static const Effect dust{"DrillDust", 45, 0.45f, 0.9f, 0.05f, 0.06f, 0.4f, 0.0f, kWhite, kWhite, 7};
    static const Effect specks{"FillerSpecks", 30, 0.35f, 0.5f, 0.035f, 0.05f, 0.6f, 0.0f, kWhite, {0.85f, 0.92f, 0.95f, 1}, 11};
    // The goldener's mist starts gold; the selected tooth skin recolours it.
    static const Effect mist{"GoldenerSpray", 70, 0.35f, 0.6f, 0.04f, 0.05f, 0.05f, 0.1f, {1.0f, 0.85f, 0.3f, 1}, {1.0f, 0.7f, 0.15f, 1}, 31};
    static const Effect spray{"SuctionSpray", 60, 0.3f, -0.5f, 0.04f, 0.2f, 0.0f, 0.0f, {0.55f, 0.8f, 1.0f, 0.8f}, {0.8f, 0.95f, 1.0f, 0.6f}, 13};
    static const Effect glints{"EngraverGlints", 25, 0.4f, 0.35f, 0.045f, 0.07f, 0.0f, 0.0f, {0.75f, 0.97f, 1.0f, 1}, kWhite, 17};
    static const Effect enamel{"SharpenerDust", 50, 0.5f, 0.8f, 0.04f, 0.06f, 0.7f, 0.0f, kIvory, kWhite, 19};
    static const Effect chips{"HammerChips", 18, 0.6f, 1.2f, 0.07f, 0.05f, 1.0f, 0.0f, kIvory, {0.8f, 0.78f, 0.72f, 1}, 23};
    static const Effect steel{"InserterGlints", 15, 0.3f, 0.3f, 0.035f, 0.05f, 0.0f, 0.0f, {0.85f, 0.88f, 0.95f, 1}, kWhite, 29};
    switch (kind) {
        case Kind::Plaque:
            return &dust;
        case Kind::Caries:
            return &specks;
        case Kind::GoldenGrill:
            return &mist;
        case Kind::SuckWater:
            return &spray;
        case Kind::Engravings:
            return &glints;
        case Kind::ShapeChange:
            return &enamel;
        case Kind::Destruction:
            return &chips;
        case Kind::Braces:
            return &steel;
        default:
            return nullptr;
    }
}

}  // namespace

void AddWorkingEffect(engine::Scene& scene, engine::Transform& tip, ToothIssueDefinition kind) {
    const Effect* effect = EffectOf(kind);
    if (!effect) return;
    engine::GameObject& go = scene.CreateObject(effect->name, &tip);
    go.transform().SetLocalPosition({0.0f, 0.0f, -effect->ahead});
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.loop = true;
    particles.duration = 1.0f;
    particles.rateOverTime = effect->rate;
    particles.startLifetime = effect->lifetime;
    particles.startSpeed = effect->speed;
    particles.startSize = effect->size;
    particles.shapeRadius = effect->radius;
    particles.gravityModifier = effect->gravity;
    // Room for every particle alive at the steady rate, so a working tool never allocates.
    particles.maxParticles = static_cast<int>(effect->rate * effect->lifetime) + 8;
    particles.randomSeed = effect->seed;
    particles.SetStartColor(effect->from, effect->to);
    if (kind == Kind::SuckWater)
        go.AddComponent<ToolWaterEffect>();
    else if (kind == Kind::GoldenGrill)
        go.AddComponent<GoldenerToolWorkingParticleSystemController>();
    else
        go.AddComponent<ToolWorkingParticleSystemController>();
    // The drill's dust takes the colour of the plaque it grinds.
    if (kind == Kind::Plaque) go.AddComponent<DecayParticleSystemColorController>();
}
