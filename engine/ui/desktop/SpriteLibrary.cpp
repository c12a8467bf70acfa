/*
 * Paints a set of square pictures in code and turns picture names into what is to be drawn. The
 * constructor hands small point functions to AddPicture, which samples each over a square from -1
 * to 1 and appends the finished pixels to _pictures. Lookup tries the table of plain shapes first
 * and then that list, and answers with a shape or an index into the list; Knows and Find both rest
 * on it. AddPicture only appends, so an index handed out earlier keeps pointing at the same
 * picture.
 */
#include "engine/ui/desktop/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/ui/desktop/PictureShapes.h"

namespace engine {
namespace {

using glm::vec2;
using namespace pictures;

// The sizes are compared first because std::equal reads as many characters of `b` as `a` has. The
// casts keep bytes above 127 from reaching tolower as negative numbers, which it does not accept.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<vec2> StarPoints() {
    std::vector<vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, clockwise from the top, with tips and notches in turn: i =
        // 0 gives the tip (0, 0.9), i = 1 a notch near (0.24, 0.27).
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f;
        const float r = i % 2 == 0 ? 0.95f : 0.4f;
        pts.push_back({r * std::sin(angle), r * std::cos(angle) - 0.05f});
    }
    return pts;
}

// A round face with two eyes and a mouth knocked out of it in grey; `mouth` tells the mouth's points.
template <class Mouth>
auto FacePainter(float eyeRadius, Mouth mouth) {
    // Captured by value, since the returned painter outlives this call's parameters.
    return [eyeRadius, mouth](float x, float y, float& shade) {
        const vec2 p{x, y};
        if (glm::length(p) > 0.95f) return 0.0f;
        const bool eye = glm::length(p - vec2(-0.32f, 0.28f)) < eyeRadius || glm::length(p - vec2(0.32f, 0.28f)) < eyeRadius;
        // Eyes and mouth change only the shade; coverage stays 1, so they come out grey and
        // opaque, not as holes.
        shade = eye || mouth(p) ? 0.25f : 1.0f;
        return 1.0f;
    };
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    // The client's mood beside the stress meter.
    AddPicture("emoji_calm", FacePainter(0.1f, [](vec2 p) {
                   const float r = glm::length(p - vec2(0.0f, 0.05f));
                   // The part of a ring that lies below y = -0.12: (0, -0.45) is 0.5 from the
                   // centre and so on the mouth.
                   return p.y < -0.12f && r > 0.42f && r < 0.55f;  // a smile
               }));
    AddPicture("emoji_worried", FacePainter(0.12f, [](vec2 p) {
                   return SegmentDistance(p, {-0.35f, -0.48f}, {0.35f, -0.36f}) < 0.07f;  // a crooked line
               }));
    AddPicture("emoji_panic", FacePainter(0.16f, [](vec2 p) {
                   // Dividing by the half sizes turns the ellipse into a unit circle, so one dot
                   // product decides.
                   const vec2 q = (p - vec2(0.0f, -0.42f)) / vec2(0.22f, 0.28f);
                   return glm::dot(q, q) < 1.0f;  // a mouth wide open
               }));
    // Worked out once and copied into the painter, which runs for each of the 128 * 128 * 16
    // samples.
    const std::vector<vec2> star = StarPoints();
    AddPicture("Star", [star](float x, float y, float&) { return InsidePolygon({x, y}, star) ? 1.0f : 0.0f; });
    AddPicture("Heart", [](float x, float y, float&) {
        const float hx = x * 1.2f, hy = y * 1.2f + 0.2f;
        // The heart curve (x² + y² - 1)³ = x²y³, negative inside. The factor 1.2 shrinks it to fit
        // the square and the 0.2 moves it down, which puts its lower tip at y = -1.
        const float a = hx * hx + hy * hy - 1.0f;
        return a * a * a - hx * hx * hy * hy * hy <= 0.0f ? 1.0f : 0.0f;
    });
    AddPicture("Check", [](float x, float y, float&) {
        const vec2 p{x, y};
        // The smaller of the two distances joins the strokes into one shape; they share the point
        // (-0.2, -0.5), so the corner has no gap.
        const float d = std::min(SegmentDistance(p, {-0.65f, 0.0f}, {-0.2f, -0.5f}),
                                 SegmentDistance(p, {-0.2f, -0.5f}, {0.7f, 0.55f}));
        return d <= 0.17f ? 1.0f : 0.0f;
    });
    AddPicture("Cross", [](float x, float y, float&) {
        const vec2 p{x, y};
        const float d = std::min(SegmentDistance(p, {-0.6f, -0.6f}, {0.6f, 0.6f}),
                                 SegmentDistance(p, {-0.6f, 0.6f}, {0.6f, -0.6f}));
        return d <= 0.17f ? 1.0f : 0.0f;
    });
    AddPicture("Play", [](float x, float y, float&) {
        return InsidePolygon({x, y}, {{-0.45f, -0.65f}, {-0.45f, 0.65f}, {0.7f, 0.0f}}) ? 1.0f : 0.0f;
    });
    AddPicture("Coin", [](float x, float y, float& shade) {
        const float r = std::sqrt(x * x + y * y);
        if (r > 0.95f) return 0.0f;
        // A darker rim inside the edge reads as a coin's raised border.
        shade = r > 0.7f && r < 0.8f ? 0.7f : 1.0f;
        return 1.0f;
    });
    AddPicture("Tooth", [](float x, float y, float&) { return InsideTooth({x, y}) ? 1.0f : 0.0f; });
    AddPicture("Alert", [](float x, float y, float& shade) {
        if (x * x + y * y > 0.95f * 0.95f) return 0.0f;
        // An exclamation mark knocked out of a disc.
        const bool mark = SegmentDistance({x, y}, {0.0f, 0.05f}, {0.0f, 0.5f}) < 0.12f ||
                          glm::length(vec2(x, y) - vec2(0.0f, -0.45f)) < 0.13f;
        shade = mark ? 0.25f : 1.0f;
        return 1.0f;
    });
    AddPicture("Lock", [](float x, float y, float& shade) {
        const vec2 p{x, y};
        // The body is tested before the shackle, so it wins where the two overlap just above y =
        // 0.1.
        if (InsideRoundedBox(p, {0.0f, -0.35f}, {0.65f, 0.5f}, 0.12f)) {
            // The keyhole.
            shade = glm::length(p - vec2(0.0f, -0.25f)) < 0.13f || (std::abs(x) < 0.06f && y < -0.25f && y > -0.55f)
                        ? 0.45f
                        : 1.0f;
            return 1.0f;
        }
        const float r = glm::length(p - vec2(0.0f, 0.15f));
        return y > 0.1f && r > 0.32f && r < 0.5f ? 1.0f : 0.0f;
    });
    // A circular arrow: most of a ring, with an arrow head at its open end.
    AddPicture("Restart", [](float x, float y, float&) {
        const vec2 p{x, y};
        const float r = glm::length(p);
        const float angle = std::atan2(y, x);  // the gap is at the top right
        // The gap runs from 0.35 to 1.25 radians, about 20 to 72 degrees, and the triangle below
        // is laid over it.
        const bool ring = r > 0.42f && r < 0.68f && !(angle > 0.35f && angle < 1.25f);
        const bool head = InsidePolygon(p, {{0.28f, 0.62f}, {0.95f, 0.7f}, {0.62f, 0.05f}});
        return ring || head ? 1.0f : 0.0f;
    });
    // A gear: a ring with eight teeth round a hole.
    AddPicture("Gear", [](float x, float y, float&) {
        const float r = std::sqrt(x * x + y * y);
        // The cosine peaks eight times a turn, so the outer radius switches between tooth and
        // valley: 0.92 at 0 degrees, 0.72 at 22.5.
        const float tooth = std::cos(8.0f * std::atan2(y, x)) > 0.2f ? 0.92f : 0.72f;
        return r < tooth && r > 0.3f ? 1.0f : 0.0f;
    });
    AddTaskIcons();
    AddFigureParts();
    AddEmojiIcons();
    AddSettingIcons();
    AddSkinPictures();
    AddStudioPictures();
}

// Adapts a grey painter to the colour overload. The shade starts at 1, so a painter that leaves it
// alone draws in white. Holding `paint` by reference is enough, as the picture is finished before
// the call returns.
void SpriteLibrary::AddPicture(std::string name, const Painter& paint) {
    AddPicture(std::move(name), ColorPainter([&paint](float x, float y, float rgb[3]) {
                   float shade = 1.0f;
                   const float cover = paint(x, y, shade);
                   rgb[0] = rgb[1] = rgb[2] = shade;
                   return cover;
               }));
}

// Averages 16 samples per pixel into a colour and an alpha kept apart, not multiplied together.
// Painters must return a coverage from 0 to 1, because the alpha is not clamped.
void SpriteLibrary::AddPicture(std::string name, const ColorPainter& paint) {
    constexpr int kSamples = 4;  // per axis and pixel, for smooth edges
    const int n = kPictureSize;
    SpritePicture pic;
    pic.name = std::move(name);
    pic.size = n;
    pic.rgba.resize(static_cast<std::size_t>(n * n * 4));
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            float cover = 0.0f;
            float sum[3] = {0.0f, 0.0f, 0.0f};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit in the middle of their cells: the first is at about -0.998 and
                    // the last at 0.998, never on the border. Row 0 is y near -1, which makes the
                    // rows run from the bottom.
                    const float x =
                        ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / n) * 2.0f - 1.0f;
                    const float y =
                        ((static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / n) * 2.0f - 1.0f;
                    float rgb[3] = {1.0f, 1.0f, 1.0f};
                    const float c = paint(x, y, rgb);
                    cover += c;
                    // Weighting by coverage keeps the colour of uncovered samples out of the edge
                    // pixels.
                    for (int k = 0; k < 3; ++k) sum[k] += c * rgb[k];
                }
            }
            std::uint8_t* out = &pic.rgba[static_cast<std::size_t>((py * n + px) * 4)];
            // With 8 of 16 samples covered at shade 0.5, sum is 4 and cover 8: the colour is 0.5,
            // stored as 128, and the alpha is 128 too. A pixel with no coverage becomes clear
            // white, which avoids dividing by zero and keeps dark fringes away when the picture is
            // scaled.
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(cover > 0.0f ? sum[k] / cover : 1.0f, 0.0f, 1.0f) * 255.0f));
            out[3] = static_cast<std::uint8_t>(std::lround(cover / (kSamples * kSamples) * 255.0f));
        }
    }
    _pictures.push_back(std::move(pic));
}

// An empty result means an unknown name, which Find could not tell from a real plain rectangle
// otherwise.
std::optional<SpriteInfo> SpriteLibrary::Lookup(std::string_view name) const {
    // Shapes the painter draws itself, under the names the screens use for them.
    struct Named {
        std::string_view name;
        UiShape shape;
        float round;
    };
    static constexpr Named kShapes[] = {
        {"", UiShape::Rect, 0.0f},
        {"Circle", UiShape::Ellipse, 0.0f},
        {"Ellipse", UiShape::Ellipse, 0.0f},
        {"badge", UiShape::Ellipse, 0.0f},
        {"Ring", UiShape::Ring, 0.12f},
        {"Rounded", UiShape::Rounded, 0.2f},
        {"RoundedRect", UiShape::Rounded, 0.2f},
        {"Panel", UiShape::Rounded, 0.2f},
        {"button", UiShape::Rounded, 0.3f},
        {"title_plate", UiShape::Rounded, 0.3f},
        {"task_pending", UiShape::Rounded, 0.25f},
        {"Frame", UiShape::Frame, 0.2f},
        {"task_frame", UiShape::Frame, 0.2f},
    };
    // The table goes first, so a picture added under one of these names would not be found.
    for (const Named& n : kShapes)
        if (SameName(name, n.name)) return SpriteInfo{n.shape, n.round, -1};
    // If two pictures share a name, the one added first wins.
    for (std::size_t i = 0; i < _pictures.size(); ++i)
        if (SameName(_pictures[i].name, name)) return SpriteInfo{UiShape::Picture, 0.0f, static_cast<int>(i)};
    return std::nullopt;
}

// Logs nothing, unlike Find, so it suits asking whether a name exists.
bool SpriteLibrary::Knows(std::string_view name) const { return Lookup(name).has_value(); }

SpriteInfo SpriteLibrary::Find(std::string_view name) const {
    if (auto found = Lookup(name)) return *found;
    static std::unordered_set<std::string> reported;
    // insert reports true only for a new name, which limits the log to one line each. The set
    // compares exactly, so two spellings that differ in case are logged separately.
    if (reported.insert(std::string(name)).second)
        LogWarning("Screens:: no picture named '" + std::string(name) + "'; drawn as a plain rectangle");
    return {};
}

}  // namespace engine
