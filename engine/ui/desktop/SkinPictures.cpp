// The shop's tile pictures of the skins, and the chair pictures: each skin in its own colours, shaded
// as if lit from the top left, so that nine tiles of one family tell apart at a glance.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/ui/desktop/PictureShapes.h"
#include "engine/ui/desktop/SpriteLibrary.h"

namespace engine {
namespace {

using namespace pictures;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f)}; }
constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kOutline{0.2f, 0.22f, 0.3f};

float Paint(float rgb[3], Rgb c) {
    rgb[0] = c.r;
    rgb[1] = c.g;
    rgb[2] = c.b;
    return 1.0f;
}

Rgb Hue(float h) {
    const auto channel = [h](float shift) {
        return std::clamp(std::abs(std::fmod(h * 6.0f + shift, 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    };
    return {channel(0.0f), channel(4.0f), channel(2.0f)};
}

// Light from the top left: brighter there, darker toward the bottom right, and a soft white spot
// where the surface would shine, as strong as the skin is glossy.
Rgb Lit(Rgb base, vec2 p, float gloss, vec2 spot = {-0.32f, 0.45f}) {
    const float light = 0.78f + 0.3f * (0.5f - 0.5f * glm::dot(glm::normalize(vec2(1.0f, -1.0f)), p));
    Rgb c = Scale(base, light);
    const float d = glm::length((p - spot) * vec2(1.0f, 1.4f));
    const float shine = std::clamp(1.0f - d / 0.3f, 0.0f, 1.0f);
    return Mix(c, kWhite, shine * shine * gloss);
}

// ---- Tooth skins: the molar in the skin's material.

struct ToothSkin {
    const char* name;
    Rgb color;
    float gloss;
    enum Kind { Plain, Pearl, Metal, Rainbow, Facets } kind;
};

constexpr ToothSkin kToothSkins[] = {
    {"tile_tooth_enamel", {0.95f, 0.93f, 0.86f}, 0.6f, ToothSkin::Plain},
    {"tile_tooth_pearl", {1.0f, 0.99f, 0.99f}, 0.9f, ToothSkin::Pearl},
    {"tile_tooth_ivory", {0.93f, 0.83f, 0.6f}, 0.4f, ToothSkin::Plain},
    {"tile_tooth_diamond", {0.84f, 0.92f, 1.0f}, 1.0f, ToothSkin::Facets},
    {"tile_tooth_gold", {1.0f, 0.74f, 0.18f}, 0.9f, ToothSkin::Metal},
    {"tile_tooth_rose", {1.0f, 0.58f, 0.7f}, 0.6f, ToothSkin::Plain},
    {"tile_tooth_ice", {0.42f, 0.84f, 0.96f}, 0.8f, ToothSkin::Facets},
    {"tile_tooth_onyx", {0.15f, 0.15f, 0.19f}, 0.8f, ToothSkin::Metal},
    {"tile_tooth_rainbow", {0.7f, 0.48f, 1.0f}, 0.7f, ToothSkin::Rainbow},
};

float PaintToothSkin(const ToothSkin& skin, vec2 p, float rgb[3]) {
    const vec2 t = p * 1.12f;  // a little margin round the tooth
    if (!InsideTooth(t)) return 0.0f;
    const vec2 shrunk = (t - vec2(0.0f, 0.05f)) * 1.1f + vec2(0.0f, 0.05f);
    if (!InsideTooth(shrunk)) return Paint(rgb, Scale(skin.color, 0.55f));
    Rgb base = skin.color;
    switch (skin.kind) {
        case ToothSkin::Metal:
            // Bands of light and shade across the crown, as a polished metal mirrors its room.
            base = Scale(base, 0.75f + 0.45f * (0.5f + 0.5f * std::sin(7.0f * (t.y - 0.4f * t.x))));
            break;
        case ToothSkin::Pearl:
            // Nacre: a faint play of pink, blue and green over the white.
            base = Mix(base, Hue(0.55f + 0.5f * std::sin(3.0f * t.x + 2.0f * t.y)), 0.09f);
            break;
        case ToothSkin::Rainbow:
            base = Mix(base, Hue(0.5f + 0.35f * t.y + 0.15f * t.x), 0.55f);
            break;
        case ToothSkin::Facets: {
            // Cut faces: each wedge round the crown's centre a shade of its own.
            const float a = std::atan2(t.y - 0.35f, t.x);
            const int face = static_cast<int>(std::floor((a + 3.1416f) / 0.785f));
            base = Scale(base, 0.82f + 0.08f * static_cast<float>(face % 3));
            break;
        }
        case ToothSkin::Plain:
            break;
    }
    return Paint(rgb, Lit(base, t, skin.gloss));
}

// ---- Gem skins: a stone of its shape and colour, cut into a lighter and a darker half.

bool InsideHeart(vec2 p) {
    const float hx = p.x * 1.15f, hy = p.y * 1.15f + 0.25f;
    const float a = hx * hx + hy * hy - 1.0f;
    return a * a * a - hx * hx * hy * hy * hy <= 0.0f;
}

std::vector<vec2> Star(int points, float outer, float inner) {
    std::vector<vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({r * std::sin(angle), r * std::cos(angle) - 0.05f});
    }
    return pts;
}

bool InsideSkull(vec2 p) {
    const bool head = glm::length((p - vec2(0.0f, 0.15f)) * vec2(1.0f, 1.1f)) < 0.72f;
    const bool jaw = InsideRoundedBox(p, {0.0f, -0.45f}, {0.4f, 0.3f}, 0.12f);
    const bool eye = glm::length(p - vec2(-0.28f, 0.1f)) < 0.18f || glm::length(p - vec2(0.28f, 0.1f)) < 0.18f;
    const bool nose = InsidePolygon(p, {{0.0f, -0.08f}, {-0.08f, -0.25f}, {0.08f, -0.25f}});
    const bool teeth = p.y < -0.48f && p.y > -0.72f && std::abs(std::fmod(p.x + 1.0f, 0.2f) - 0.1f) < 0.02f;
    return (head || jaw) && !eye && !nose && !teeth;
}

bool InsideFlower(vec2 p) {
    const float r = glm::length(p), a = std::atan2(p.y, p.x);
    return r < 0.55f + 0.35f * std::abs(std::cos(2.5f * a));
}

bool InsideCrown(vec2 p) {
    return InsidePolygon(p, {{-0.8f, -0.55f},
                             {0.8f, -0.55f},
                             {0.85f, 0.5f},
                             {0.45f, 0.05f},
                             {0.0f, 0.65f},
                             {-0.45f, 0.05f},
                             {-0.85f, 0.5f}}) ||
           glm::length(p - vec2(0.0f, 0.72f)) < 0.12f || glm::length(p - vec2(-0.85f, 0.58f)) < 0.11f ||
           glm::length(p - vec2(0.85f, 0.58f)) < 0.11f;
}

struct GemSkin {
    const char* name;
    Rgb color;
    bool (*inside)(vec2);
};

const std::vector<vec2>& StarShape() {
    static const std::vector<vec2> star = Star(5, 0.95f, 0.42f);
    return star;
}

const GemSkin kGemSkins[] = {
    {"tile_gem_round", {0.92f, 0.14f, 0.22f}, [](vec2 p) { return glm::length(p) < 0.78f; }},
    {"tile_gem_heart", {1.0f, 0.42f, 0.68f}, InsideHeart},
    {"tile_gem_star", {1.0f, 0.84f, 0.15f}, [](vec2 p) { return InsidePolygon(p, StarShape()); }},
    {"tile_gem_square",
     {0.12f, 0.75f, 0.4f},
     [](vec2 p) { return std::abs(p.x) + std::abs(p.y) < 0.9f; }},  // a square stood on its corner
    {"tile_gem_drop",
     {0.2f, 0.45f, 0.98f},
     [](vec2 p) {
         return glm::length(p - vec2(0.0f, -0.25f)) < 0.55f ||
                InsidePolygon(p, {{-0.5f, -0.05f}, {0.0f, 0.92f}, {0.5f, -0.05f}});
     }},
    {"tile_gem_moon",
     {0.85f, 0.88f, 0.96f},
     [](vec2 p) { return glm::length(p) < 0.82f && glm::length(p - vec2(0.38f, 0.22f)) > 0.6f; }},
    {"tile_gem_skull", {0.62f, 0.3f, 0.85f}, InsideSkull},
    {"tile_gem_flower", {1.0f, 0.52f, 0.12f}, InsideFlower},
    {"tile_gem_crown", {1.0f, 0.78f, 0.2f}, InsideCrown},
};

float PaintGemSkin(const GemSkin& gem, vec2 p, float rgb[3]) {
    if (!gem.inside(p)) return 0.0f;
    // The rim: the shape grown a little no longer covers the point's neighbour outward.
    if (!gem.inside(p * 1.09f)) return Paint(rgb, Scale(gem.color, 0.5f));
    // Cut faces: a darker lower right, a lighter upper left, a table in the middle.
    float k = p.x - p.y > 0.0f ? 0.78f : 1.05f;
    if (glm::length(p) < 0.3f) k = 1.18f;
    const Rgb c = Lit(Scale(gem.color, k), p, 0.9f, {-0.3f, 0.35f});
    // A sparkle: a four-pointed glint at the top left.
    const vec2 s = glm::abs(p - vec2(-0.32f, 0.38f));
    if (s.x * s.y < 0.004f && s.x + s.y < 0.22f) return Paint(rgb, kWhite);
    return Paint(rgb, c);
}

// ---- Chair skins: a dentist's chair from the side, reclined, on its steel stand.

struct ChairSkin {
    const char* name;
    Rgb color;
    float gloss;
    enum Kind { Plain, Tufted, Stars, Grain, Trim, Stripes, Shiny } kind;
};

constexpr ChairSkin kChairSkins[] = {
    {"classic", {0.16f, 0.46f, 0.54f}, 0.3f, ChairSkin::Plain},
    {"mint", {0.45f, 0.85f, 0.7f}, 0.3f, ChairSkin::Plain},
    {"pink", {0.95f, 0.5f, 0.68f}, 0.3f, ChairSkin::Plain},
    {"leather", {0.42f, 0.24f, 0.13f}, 0.5f, ChairSkin::Tufted},
    {"space", {0.12f, 0.12f, 0.32f}, 0.6f, ChairSkin::Stars},
    {"wood", {0.66f, 0.45f, 0.24f}, 0.2f, ChairSkin::Grain},
    {"throne", {0.7f, 0.08f, 0.14f}, 0.4f, ChairSkin::Trim},
    {"candy", {0.72f, 0.42f, 0.95f}, 0.5f, ChairSkin::Stripes},
    {"gold", {1.0f, 0.78f, 0.25f}, 0.9f, ChairSkin::Shiny},
};

constexpr Rgb kSteel{0.62f, 0.66f, 0.72f};
constexpr Rgb kGoldTrim{1.0f, 0.82f, 0.25f};

// Which part of the chair a point is on: 0 nothing, 1 upholstery, 2 steel.
int ChairPart(vec2 p) {
    const bool headrest = InsideRoundedBox(p, {-0.72f, 0.64f}, {0.2f, 0.17f}, 0.12f);
    const bool back = SegmentDistance(p, {-0.58f, 0.42f}, {-0.25f, -0.12f}) < 0.19f;
    const bool seat = SegmentDistance(p, {-0.25f, -0.12f}, {0.3f, -0.12f}) < 0.19f;
    const bool legs = SegmentDistance(p, {0.3f, -0.12f}, {0.8f, -0.45f}) < 0.17f;
    if (headrest || back || seat || legs) return 1;
    const bool neck = SegmentDistance(p, {-0.68f, 0.5f}, {-0.6f, 0.42f}) < 0.05f;
    const bool column = std::abs(p.x - 0.02f) < 0.09f && p.y < -0.2f && p.y > -0.72f;
    const bool foot = InsideRoundedBox(p, {0.02f, -0.76f}, {0.5f, 0.07f}, 0.05f);
    const bool arm = SegmentDistance(p, {-0.25f, 0.12f}, {0.2f, 0.12f}) < 0.045f ||
                     SegmentDistance(p, {0.2f, 0.12f}, {0.2f, -0.05f}) < 0.045f;
    return neck || column || foot || arm ? 2 : 0;
}

float PaintChairSkin(const ChairSkin& chair, vec2 p, float rgb[3]) {
    const int part = ChairPart(p);
    if (part == 0) return 0.0f;
    if (part == 2)
        return Paint(
            rgb, Lit(chair.kind == ChairSkin::Trim || chair.kind == ChairSkin::Shiny ? kGoldTrim : kSteel, p, 0.6f));
    // An outline round the upholstery keeps it apart from the tile's plate.
    const bool edge = ChairPart(p + vec2(0.03f, 0.0f)) != 1 || ChairPart(p - vec2(0.03f, 0.0f)) != 1 ||
                      ChairPart(p + vec2(0.0f, 0.03f)) != 1 || ChairPart(p - vec2(0.0f, 0.03f)) != 1;
    if (edge) return Paint(rgb, chair.kind == ChairSkin::Trim ? kGoldTrim : Scale(chair.color, 0.5f));
    Rgb c = chair.color;
    switch (chair.kind) {
        case ChairSkin::Tufted: {
            const vec2 cell = glm::abs(glm::mod(p + vec2(1.0f), vec2(0.16f)) - vec2(0.08f));
            if (glm::length(cell) < 0.025f) c = Scale(c, 0.55f);
            break;
        }
        case ChairSkin::Stars: {
            const float h = std::sin(p.x * 91.7f + p.y * 47.3f) * 43758.5f;
            if (h - std::floor(h) > 0.96f) c = kWhite;
            break;
        }
        case ChairSkin::Grain:
            c = Scale(c, 0.88f + 0.14f * std::sin(40.0f * p.y + 6.0f * std::sin(5.0f * p.x)));
            break;
        case ChairSkin::Stripes:
            if (std::fmod(p.x + p.y + 2.0f, 0.2f) < 0.08f) c = Mix(c, kWhite, 0.8f);
            break;
        default:
            break;
    }
    return Paint(rgb, Lit(c, p, chair.gloss, {-0.6f, 0.55f}));
}

}  // namespace

void SpriteLibrary::AddSkinPictures() {
    for (const ToothSkin& skin : kToothSkins)
        AddPicture(skin.name, ColorPainter([&skin](float x, float y, float rgb[3]) {
                       return PaintToothSkin(skin, {x, y}, rgb);
                   }));
    for (const GemSkin& gem : kGemSkins)
        AddPicture(gem.name, ColorPainter([&gem](float x, float y, float rgb[3]) {
                       return PaintGemSkin(gem, {x, y}, rgb);
                   }));
    // A chair skin's picture shows on its tile ("tile_chair_...") and wherever the chair is drawn
    // flat ("chair_..."): the same picture under both names.
    for (const ChairSkin& chair : kChairSkins) {
        const ColorPainter paint = [&chair](float x, float y, float rgb[3]) {
            return PaintChairSkin(chair, {x, y}, rgb);
        };
        AddPicture(std::string("tile_chair_") + chair.name, paint);
        AddPicture(std::string("chair_") + chair.name, paint);
    }
}

}  // namespace engine
