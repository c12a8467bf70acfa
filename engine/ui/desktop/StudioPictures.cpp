// The studio's pictures: each upgrade's decoration as the gift and upgraded windows show it, the
// present, and the rays behind an upgrade. In colour (show them with a white Image), except the rays,
// which take the Image's tint.
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/ui/desktop/PictureShapes.h"
#include "engine/ui/desktop/SpriteLibrary.h"

namespace engine {
namespace {

using namespace pictures;

// Channels run from 0 to 1. The unnamed namespace keeps this type apart from the Rgb that the task
// icons define for themselves.
struct Rgb {
    float r, g, b;
};
constexpr Rgb kLeaf{0.3f, 0.68f, 0.32f}, kLeafDark{0.2f, 0.5f, 0.25f}, kPot{0.8f, 0.45f, 0.3f};
constexpr Rgb kWood{0.6f, 0.4f, 0.24f}, kWoodDark{0.42f, 0.27f, 0.16f}, kPaper{0.98f, 0.95f, 0.85f};
constexpr Rgb kInk{0.3f, 0.3f, 0.35f}, kRed{0.86f, 0.25f, 0.27f}, kGold{1.0f, 0.8f, 0.25f};
constexpr Rgb kWhite{1.0f, 1.0f, 1.0f}, kWater{0.45f, 0.75f, 0.95f}, kSand{0.93f, 0.84f, 0.6f};
constexpr Rgb kOrange{1.0f, 0.55f, 0.15f}, kSky{0.6f, 0.85f, 1.0f};

// Returns full coverage so that a painter can set the colour and finish in one return statement.
float Put(float rgb[3], Rgb c) {
    rgb[0] = c.r, rgb[1] = c.g, rgb[2] = c.b;
    return 1.0f;
}
// Scales the ellipse to a unit circle. With half sizes (0.3, 0.6), a point (0.15, 0.3) from the
// centre becomes (0.5, 0.5), whose square sum 0.5 is inside. Neither half size may be zero.
bool InEllipse(vec2 p, vec2 centre, vec2 half) {
    const vec2 q = (p - centre) / half;
    return glm::dot(q, q) < 1.0f;
}
// `half` is measured from the centre, so the box is twice as wide and high as the numbers given.
bool InBox(vec2 p, vec2 centre, vec2 half) {
    return std::abs(p.x - centre.x) < half.x && std::abs(p.y - centre.y) < half.y;
}
// A tooth `s` the size of the picture's own, at `centre`.
bool SmallTooth(vec2 p, vec2 centre, float s) { return InsideTooth((p - centre) / s); }

// As in the painters below, the first test that matches decides the colour, so what is in front
// must be tested first. Here the pot hides the foot of the middle leaf, which reaches down to y =
// -0.25.
float Plant(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    if (InsidePolygon(p, {{-0.45f, -0.2f}, {0.45f, -0.2f}, {0.32f, -0.9f}, {-0.32f, -0.9f}})) return Put(rgb, kPot);
    if (InEllipse(p, {-0.35f, 0.25f}, {0.28f, 0.45f}) || InEllipse(p, {0.35f, 0.25f}, {0.28f, 0.45f}))
        return Put(rgb, kLeafDark);
    if (InEllipse(p, {0.0f, 0.35f}, {0.3f, 0.6f})) return Put(rgb, kLeaf);
    return 0.0f;
}

float Diploma(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    if (!InBox(p, {0.0f, 0.0f}, {0.85f, 0.65f})) return 0.0f;
    // Inside the outer box but outside the inner one leaves a frame 0.13 wide on all sides.
    if (!InBox(p, {0.0f, 0.0f}, {0.72f, 0.52f})) return Put(rgb, kWoodDark);
    if (glm::length(p - vec2(0.42f, -0.25f)) < 0.16f) return Put(rgb, kRed);
    // The top line is centred and 0.9 long. The lower two are shifted left and run from x = -0.5
    // to 0.2, which leaves room for the seal, whose edge starts at 0.26.
    for (float line : {0.28f, 0.08f, -0.12f})
        if (std::abs(y - line) < 0.035f && std::abs(x + (line > 0.2f ? 0.0f : 0.15f)) < (line > 0.2f ? 0.45f : 0.35f))
            return Put(rgb, kInk);
    return Put(rgb, kPaper);
}

float Clock(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    const float r = glm::length(p);
    if (r > 0.9f) return 0.0f;
    if (r > 0.76f) return Put(rgb, kWoodDark);
    // The hand pointing up is the longer and thinner one; the other points close to the four.
    if (SegmentDistance(p, {0.0f, 0.0f}, {0.0f, 0.55f}) < 0.06f ||
        SegmentDistance(p, {0.0f, 0.0f}, {0.38f, -0.2f}) < 0.07f)
        return Put(rgb, kInk);
    for (int i = 0; i < 12; ++i) {
        // Sine for x and cosine for y start the marks at the top and run them clockwise: i = 3
        // lands at (0.64, 0), where the three belongs.
        const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
        if (glm::length(p - 0.64f * vec2(std::sin(a), std::cos(a))) < 0.05f) return Put(rgb, kInk);
    }
    return Put(rgb, kWhite);
}

float Shelf(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    if (InBox(p, {0.0f, -0.35f}, {0.92f, 0.08f})) return Put(rgb, kWood);
    if (InBox(p, {-0.7f, -0.55f}, {0.06f, 0.14f}) || InBox(p, {0.7f, -0.55f}, {0.06f, 0.14f}))
        return Put(rgb, kWoodDark);
    // The exact comparison with 0 works because `cx` is taken unchanged from this list; it picks
    // the middle tooth for gold.
    for (float cx : {-0.55f, 0.0f, 0.55f})
        if (SmallTooth(p, {cx, 0.0f}, 0.3f)) return Put(rgb, cx == 0.0f ? kGold : kWhite);
    return 0.0f;
}

float Aquarium(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    if (!InBox(p, {0.0f, -0.05f}, {0.9f, 0.65f})) return 0.0f;
    if (!InBox(p, {0.0f, -0.05f}, {0.82f, 0.57f})) return Put(rgb, kInk);
    // The fish comes before the water, which fills whatever no other test has claimed. Its tail
    // overlaps the body between x = -0.1 and 0.05, so the two join.
    if (InsidePolygon(p, {{-0.1f, 0.15f}, {0.35f, 0.35f}, {0.35f, -0.05f}}) ||
        InEllipse(p, {-0.2f, 0.15f}, {0.25f, 0.15f}))
        return Put(rgb, kOrange);
    // Sand is tested before the weed, which buries the weed's foot between y = -0.5 and -0.4.
    if (y < -0.4f) return Put(rgb, kSand);
    if (InEllipse(p, {-0.55f, -0.2f}, {0.08f, 0.3f})) return Put(rgb, kLeaf);
    return Put(rgb, kWater);
}

float Palm(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    if (InsidePolygon(p, {{-0.35f, -0.55f}, {0.35f, -0.55f}, {0.25f, -0.95f}, {-0.25f, -0.95f}})) return Put(rgb, kPot);
    if (SegmentDistance(p, {0.0f, -0.55f}, {0.05f, 0.35f}) < 0.07f) return Put(rgb, kWood);
    // Only the far ends of the fronds are mirrored; they all grow from the trunk's top at (0.05,
    // 0.4). On each side the lower, darker frond lies over the upper one.
    for (float side : {-1.0f, 1.0f}) {
        if (SegmentDistance(p, {0.05f, 0.4f}, {side * 0.75f, 0.1f}) < 0.12f) return Put(rgb, kLeafDark);
        if (SegmentDistance(p, {0.05f, 0.4f}, {side * 0.55f, 0.75f}) < 0.12f) return Put(rgb, kLeaf);
    }
    return 0.0f;
}

float Frames(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    for (const auto& [centre, big] : {std::pair{vec2(-0.42f, 0.15f), true}, std::pair{vec2(0.5f, -0.2f), false}}) {
        const vec2 half = big ? vec2(0.45f, 0.55f) : vec2(0.35f, 0.35f);
        // A point outside the first frame may still be in the second, so this goes on instead of
        // returning. The frames do not overlap: one ends at x = 0.03, the other starts at 0.15.
        if (!InBox(p, centre, half)) continue;
        // Shrinking both half sizes by 0.09 leaves a gold border of that width.
        if (!InBox(p, centre, half - vec2(0.09f))) return Put(rgb, kGold);
        if (big && SmallTooth(p, centre, 0.33f)) return Put(rgb, kWhite);
        if (!big && InEllipse(p, centre + vec2(0.0f, -0.12f), {0.2f, 0.1f})) return Put(rgb, kLeaf);
        return Put(rgb, kSky);
    }
    return 0.0f;
}

float Chandelier(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    if (std::abs(x) < 0.04f && y > 0.3f && y < 0.95f) return Put(rgb, kInk);
    for (float cx : {-0.6f, 0.0f, 0.6f})
        if (InEllipse(p, {cx, -0.25f}, {0.16f, 0.2f})) return Put(rgb, kWhite);
    // The cut at y = 0.05 keeps only the upper part of the ellipse, giving a dome with a flat
    // underside. The lamps were tested before it and before the stems, so they cover the stems'
    // lower ends.
    if (InEllipse(p, {0.0f, 0.15f}, {0.75f, 0.22f}) && y > 0.05f) return Put(rgb, kGold);
    for (float cx : {-0.6f, 0.0f, 0.6f})
        if (InBox(p, {cx, 0.0f}, {0.07f, 0.12f})) return Put(rgb, kGold);
    return 0.0f;
}

float GiftBox(float x, float y, float rgb[3]) {
    const vec2 p{x, y};
    // The parts are worked out before any colour is chosen because the ribbon needs to know
    // whether the point is on the box or the lid.
    const bool box = InBox(p, {0.0f, -0.35f}, {0.7f, 0.5f});
    const bool lid = InBox(p, {0.0f, 0.25f}, {0.8f, 0.14f});
    const bool bow = InEllipse(p, {-0.25f, 0.55f}, {0.25f, 0.17f}) || InEllipse(p, {0.25f, 0.55f}, {0.25f, 0.17f});
    if (bow || ((box || lid) && std::abs(x) < 0.12f)) return Put(rgb, kGold);
    // The lid reaches down to y = 0.11 and the box up to 0.15, so testing the lid first lets it
    // overlap the box.
    if (lid) return Put(rgb, {0.95f, 0.35f, 0.4f});
    if (box) return Put(rgb, kRed);
    return 0.0f;
}

}  // namespace

// Each call paints its picture at once and makes the name findable. The rays use the grey Painter
// and leave the shade at white, so that a tint gives them their colour.
void SpriteLibrary::AddStudioPictures() {
    AddPicture("upgrade_plant", ColorPainter(Plant));
    AddPicture("upgrade_diploma", ColorPainter(Diploma));
    AddPicture("upgrade_clock", ColorPainter(Clock));
    AddPicture("upgrade_shelf", ColorPainter(Shelf));
    AddPicture("upgrade_aquarium", ColorPainter(Aquarium));
    AddPicture("upgrade_palm", ColorPainter(Palm));
    AddPicture("upgrade_frames", ColorPainter(Frames));
    AddPicture("upgrade_chandelier", ColorPainter(Chandelier));
    AddPicture("gift_box", ColorPainter(GiftBox));
    // Twelve soft rays round the centre, fading outward.
    AddPicture("god_ray", Painter([](float x, float y, float&) {
                   const float r = std::sqrt(x * x + y * y);
                   // Peaks twelve times a turn; the limit of 0.35 below makes each ray about 12
                   // degrees wide out of its 30.
                   const float ray = std::cos(12.0f * std::atan2(y, x));
                   // The fading goes into the coverage and so into the alpha: 1 at the centre, 0.6
                   // at r = 0.5 and about 0.22 at the rim.
                   return r < 0.98f && ray > 0.35f ? 1.0f - r * 0.8f : 0.0f;
               }));
}

}  // namespace engine
