// The client's speech-bubble emojis: round faces in their own colours (yellow, blue when scared, red
// when angry), drawn to read at 80 pixels.
#include <cmath>

#include "engine/ui/desktop/PictureShapes.h"
#include "engine/ui/desktop/SpriteLibrary.h"

namespace engine {
namespace {

using namespace pictures;

struct Rgb {
    float r, g, b;
};
constexpr Rgb kYellow{1.0f, 0.82f, 0.25f};
constexpr Rgb kFeature{0.3f, 0.18f, 0.1f};
constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kTear{0.45f, 0.75f, 1.0f};
constexpr Rgb kRed{0.93f, 0.3f, 0.22f};
constexpr Rgb kHeart{0.92f, 0.2f, 0.35f};

float Paint(float rgb[3], Rgb c) {
    rgb[0] = c.r;
    rgb[1] = c.g;
    rgb[2] = c.b;
    return 1.0f;
}

bool Near(vec2 p, vec2 c, float r) { return glm::length(p - c) < r; }
bool Ellipse(vec2 p, vec2 c, vec2 half) {
    const vec2 q = (p - c) / half;
    return glm::dot(q, q) < 1.0f;
}
// An arc of the circle round `c` of radius r, `width` thick, where `keep` holds.
template <class Keep>
bool Arc(vec2 p, vec2 c, float r, float width, Keep keep) {
    const float d = glm::length(p - c);
    return std::abs(d - r) < width && keep(p);
}
bool Heart(vec2 p, vec2 c, float size) {
    const float hx = (p.x - c.x) / size, hy = (p.y - c.y) / size + 0.25f;
    const float a = hx * hx + hy * hy - 1.0f;
    return a * a * a - hx * hx * hy * hy * hy <= 0.0f;
}
std::vector<vec2> Star(vec2 c, float r) {
    std::vector<vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f;
        const float k = i % 2 == 0 ? r : r * 0.42f;
        pts.push_back(c + vec2(k * std::sin(angle), k * std::cos(angle)));
    }
    return pts;
}

// A face of `skin` whose features `feature` paints (true where it painted); its top is tinted toward
// `top` (the blue of fear, the red of anger) when given.
template <class Feature>
auto Face(Rgb skin, Feature feature, const Rgb* top = nullptr) {
    return [skin, feature, top](float x, float y, float rgb[3]) {
        const vec2 p{x, y};
        const float r = glm::length(p);
        if (r > 0.96f) return 0.0f;
        if (r > 0.88f) return Paint(rgb, {skin.r * 0.8f, skin.g * 0.7f, skin.b * 0.6f});  // a darker rim
        if (feature(p, rgb)) return 1.0f;
        const float t = top ? std::clamp((y - 0.05f) / 0.8f, 0.0f, 1.0f) : 0.0f;
        const Rgb up = top ? *top : skin;
        return Paint(rgb, {skin.r + (up.r - skin.r) * t, skin.g + (up.g - skin.g) * t, skin.b + (up.b - skin.b) * t});
    };
}

bool Dots(vec2 p, float r, float y = 0.25f) { return Near(p, {-0.32f, y}, r) || Near(p, {0.32f, y}, r); }

}  // namespace

void SpriteLibrary::AddEmojiIcons() {
    static constexpr Rgb kBlue{0.55f, 0.7f, 1.0f};
    static constexpr Rgb kAngryTop{0.85f, 0.15f, 0.1f};
    // Laughing: eyes closed in happy arcs, a wide open smile.
    AddPicture("emoji_happy", ColorPainter(Face(kYellow, [](vec2 p, float* c) {
                   const bool eyes = Arc(p, {-0.32f, 0.18f}, 0.16f, 0.05f, [](vec2 q) { return q.y > 0.2f; }) ||
                                     Arc(p, {0.32f, 0.18f}, 0.16f, 0.05f, [](vec2 q) { return q.y > 0.2f; });
                   if (eyes) return Paint(c, kFeature) > 0.0f;
                   if (Ellipse(p, {0.0f, -0.25f}, {0.5f, 0.38f}) && p.y < -0.2f)
                       return Paint(c, p.y < -0.5f ? kRed : kFeature) > 0.0f;
                   return false;
               })));
    // In love: heart eyes and a smile.
    AddPicture("emoji_love", ColorPainter(Face(kYellow, [](vec2 p, float* c) {
                   if (Heart(p, {-0.32f, 0.25f}, 0.2f) || Heart(p, {0.32f, 0.25f}, 0.2f))
                       return Paint(c, kHeart) > 0.0f;
                   if (Arc(p, {0.0f, -0.05f}, 0.45f, 0.06f, [](vec2 q) { return q.y < -0.2f; }))
                       return Paint(c, kFeature) > 0.0f;
                   return false;
               })));
    // Dazzled: star eyes and an open grin, for the bling.
    AddPicture(
        "emoji_star", ColorPainter(Face(kYellow, [](vec2 p, float* c) {
            static const std::vector<vec2> left = Star({-0.33f, 0.25f}, 0.25f), right = Star({0.33f, 0.25f}, 0.25f);
            if (InsidePolygon(p, left) || InsidePolygon(p, right)) return Paint(c, {1.0f, 0.55f, 0.1f}) > 0.0f;
            if (Ellipse(p, {0.0f, -0.4f}, {0.35f, 0.2f})) return Paint(c, kFeature) > 0.0f;
            return false;
        })));
    // Scared: a blue brow, wide white eyes, a small round mouth.
    AddPicture("emoji_scared", ColorPainter(Face(
                                   kYellow,
                                   [](vec2 p, float* c) {
                                       if (Dots(p, 0.08f, 0.22f)) return Paint(c, kFeature) > 0.0f;
                                       if (Dots(p, 0.19f, 0.22f)) return Paint(c, kWhite) > 0.0f;
                                       if (Ellipse(p, {0.0f, -0.4f}, {0.17f, 0.22f})) return Paint(c, kFeature) > 0.0f;
                                       return false;
                                   },
                                   &kBlue)));
    // Nervous: a drop of sweat, a wavy mouth.
    AddPicture(
        "emoji_nervous", ColorPainter(Face(kYellow, [](vec2 p, float* c) {
            if (Dots(p, 0.1f)) return Paint(c, kFeature) > 0.0f;
            const float wave = -0.38f + 0.07f * std::sin(p.x * 14.0f);
            if (std::abs(p.x) < 0.42f && std::abs(p.y - wave) < 0.05f) return Paint(c, kFeature) > 0.0f;
            if (Near(p, {0.62f, 0.38f}, 0.13f) || InsidePolygon(p, {{0.5f, 0.4f}, {0.62f, 0.65f}, {0.74f, 0.4f}}))
                return Paint(c, kTear) > 0.0f;
            return false;
        })));
    // Grossed out by the plaque: squinting eyes, clenched teeth.
    AddPicture("emoji_grimace", ColorPainter(Face(kYellow, [](vec2 p, float* c) {
                   if (SegmentDistance(p, {-0.48f, 0.32f}, {-0.2f, 0.22f}) < 0.05f ||
                       SegmentDistance(p, {0.48f, 0.32f}, {0.2f, 0.22f}) < 0.05f)
                       return Paint(c, kFeature) > 0.0f;
                   if (InsideRoundedBox(p, {0.0f, -0.38f}, {0.5f, 0.17f}, 0.1f)) {
                       const bool gap =
                           std::abs(p.y + 0.38f) < 0.02f || std::abs(std::fmod(p.x + 1.0f, 0.2f) - 0.1f) < 0.015f;
                       return Paint(c, gap ? kFeature : kWhite) > 0.0f;
                   }
                   if (InsideRoundedBox(p, {0.0f, -0.38f}, {0.55f, 0.22f}, 0.12f)) return Paint(c, kFeature) > 0.0f;
                   return false;
               })));
    // In pain: a frown and a tear.
    AddPicture("emoji_pain", ColorPainter(Face(kYellow, [](vec2 p, float* c) {
                   if (Dots(p, 0.1f)) return Paint(c, kFeature) > 0.0f;
                   if (Arc(p, {0.0f, -0.65f}, 0.35f, 0.06f, [](vec2 q) { return q.y > -0.5f; }))
                       return Paint(c, kFeature) > 0.0f;
                   if (Ellipse(p, {-0.34f, -0.05f}, {0.08f, 0.14f})) return Paint(c, kTear) > 0.0f;
                   return false;
               })));
    // Angry: a red face, brows down toward the nose, a frown.
    auto angry = [](bool teeth) {
        return [teeth](vec2 p, float* c) {
            if (SegmentDistance(p, {-0.55f, 0.45f}, {-0.15f, 0.3f}) < 0.06f ||
                SegmentDistance(p, {0.55f, 0.45f}, {0.15f, 0.3f}) < 0.06f || Dots(p, 0.09f, 0.12f))
                return Paint(c, kFeature) > 0.0f;
            if (teeth) {
                if (InsideRoundedBox(p, {0.0f, -0.42f}, {0.42f, 0.13f}, 0.08f))
                    return Paint(c, std::abs(std::fmod(p.x + 1.0f, 0.2f) - 0.1f) < 0.015f ? kFeature : kWhite) > 0.0f;
                return InsideRoundedBox(p, {0.0f, -0.42f}, {0.47f, 0.18f}, 0.1f) && Paint(c, kFeature) > 0.0f;
            }
            return Arc(p, {0.0f, -0.75f}, 0.4f, 0.06f, [](vec2 q) { return q.y > -0.55f; }) &&
                   Paint(c, kFeature) > 0.0f;
        };
    };
    AddPicture("emoji_angry", ColorPainter(Face({1.0f, 0.6f, 0.3f}, angry(false), &kAngryTop)));
    AddPicture("emoji_furious", ColorPainter(Face({0.95f, 0.4f, 0.25f}, angry(true), &kAngryTop)));
}

}  // namespace engine
