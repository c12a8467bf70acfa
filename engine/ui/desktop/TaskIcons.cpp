// The tasks' icons: a tooth with what is to be done to it, in colour, so that each reads at a glance
// at 60 pixels.
#include <cmath>

#include "engine/ui/desktop/PictureShapes.h"
#include "engine/ui/desktop/SpriteLibrary.h"

namespace engine {
namespace {

using namespace pictures;

struct Rgb {
    float r, g, b;
};
constexpr Rgb kEnamel{0.97f, 0.97f, 0.94f};
constexpr Rgb kOutline{0.35f, 0.38f, 0.45f};

float Paint(float rgb[3], Rgb c) {
    rgb[0] = c.r;
    rgb[1] = c.g;
    rgb[2] = c.b;
    return 1.0f;
}

// A tooth with a dark rim, filled with `fill`; `inside` paints over the tooth where it returns true.
template <class Inside>
float ToothWith(vec2 p, float rgb[3], Rgb fill, Inside inside) {
    if (!InsideTooth(p)) return 0.0f;
    // The rim: the tooth shrunk a little toward its middle no longer covers the point.
    const vec2 q = (p - vec2(0.0f, 0.05f)) * 1.12f + vec2(0.0f, 0.05f);
    if (!InsideTooth(q)) return Paint(rgb, kOutline);
    if (inside(p, rgb)) return 1.0f;
    return Paint(rgb, fill);
}

bool Near(vec2 p, vec2 c, float r) { return glm::length(p - c) < r; }

}  // namespace

void SpriteLibrary::AddTaskIcons() {
    AddPicture("task_plaque", ColorPainter([](float x, float y, float rgb[3]) {
                   return ToothWith({x, y}, rgb, kEnamel, [](vec2 p, float* c) {
                       const bool blob = Near(p, {-0.3f, 0.5f}, 0.2f) || Near(p, {0.25f, 0.3f}, 0.24f) ||
                                         Near(p, {-0.1f, 0.05f}, 0.16f) || Near(p, {0.4f, 0.65f}, 0.13f);
                       return blob && Paint(c, {0.72f, 0.78f, 0.2f}) > 0.0f;
                   });
               }));
    AddPicture("task_caries", ColorPainter([](float x, float y, float rgb[3]) {
                   return ToothWith({x, y}, rgb, kEnamel, [](vec2 p, float* c) {
                       const vec2 q = (p - vec2(0.1f, 0.4f)) / vec2(0.3f, 0.24f);
                       if (glm::dot(q, q) < 1.0f) return Paint(c, {0.25f, 0.15f, 0.1f}) > 0.0f;
                       if (glm::dot(q, q) < 1.6f) return Paint(c, {0.55f, 0.4f, 0.25f}) > 0.0f;
                       return false;
                   });
               }));
    AddPicture("task_decay", ColorPainter([](float x, float y, float rgb[3]) {
                   return ToothWith({x, y}, rgb, {0.55f, 0.5f, 0.38f}, [](vec2 p, float* c) {
                       const float crack = std::min(SegmentDistance(p, {-0.2f, 0.85f}, {0.05f, 0.45f}),
                                                    SegmentDistance(p, {0.05f, 0.45f}, {-0.1f, 0.05f}));
                       return crack < 0.06f && Paint(c, {0.2f, 0.15f, 0.1f}) > 0.0f;
                   });
               }));
    AddPicture("task_golden_grill", ColorPainter([](float x, float y, float rgb[3]) {
                   return ToothWith({x, y}, rgb, {1.0f, 0.78f, 0.15f}, [](vec2 p, float* c) {
                       // Two glints across the crown.
                       const bool glint = SegmentDistance(p, {-0.45f, 0.2f}, {-0.1f, 0.7f}) < 0.07f ||
                                          SegmentDistance(p, {-0.2f, 0.1f}, {0.05f, 0.45f}) < 0.045f;
                       return glint && Paint(c, {1.0f, 0.97f, 0.8f}) > 0.0f;
                   });
               }));
    AddPicture("task_braces", ColorPainter([](float x, float y, float rgb[3]) {
                   const vec2 p{x, y};
                   // The wire runs past the tooth on both sides.
                   if (std::abs(y - 0.3f) < 0.06f) return Paint(rgb, {0.45f, 0.5f, 0.6f});
                   return ToothWith(p, rgb, kEnamel, [](vec2 q, float* c) {
                       return InsideRoundedBox(q, {0.0f, 0.3f}, {0.25f, 0.2f}, 0.06f) &&
                              Paint(c, {0.6f, 0.65f, 0.75f}) > 0.0f;
                   });
               }));
    AddPicture("task_engraving", ColorPainter([](float x, float y, float rgb[3]) {
                   return ToothWith({x, y}, rgb, kEnamel, [](vec2 p, float* c) {
                       const std::vector<vec2> gem = {{0.05f, 0.7f}, {0.35f, 0.45f}, {0.05f, 0.05f}, {-0.25f, 0.45f}};
                       if (!InsidePolygon(p, gem)) return false;
                       return Paint(c, p.x > 0.05f ? Rgb{0.2f, 0.75f, 0.95f} : Rgb{0.55f, 0.9f, 1.0f}) > 0.0f;
                   });
               }));
    AddPicture("task_sharpening", ColorPainter([](float x, float y, float rgb[3]) {
                   const vec2 p{x, y};
                   // A fang: a pointed crown over two roots, and a spark where it was shaved.
                   if (Near(p, {0.6f, 0.7f}, 0.08f) || SegmentDistance(p, {0.45f, 0.85f}, {0.75f, 0.55f}) < 0.03f)
                       return Paint(rgb, {1.0f, 0.85f, 0.3f});
                   const std::vector<vec2> fang = {{-0.6f, 0.2f}, {0.0f, 0.95f}, {0.6f, 0.2f}, {0.45f, -0.1f},
                                                   {-0.45f, -0.1f}};
                   const bool roots = SegmentDistance(p, {-0.3f, -0.05f}, {-0.25f, -0.8f}) < 0.18f ||
                                      SegmentDistance(p, {0.3f, -0.05f}, {0.25f, -0.8f}) < 0.18f;
                   if (!InsidePolygon(p, fang) && !roots) return 0.0f;
                   return Paint(rgb, kEnamel);
               }));
    AddPicture("task_destruction", ColorPainter([](float x, float y, float rgb[3]) {
                   const vec2 p{x, y};
                   // A tooth with its top broken off in a jagged line, and the loose chips beside it.
                   if (Near(p, {0.6f, 0.8f}, 0.12f) || Near(p, {0.8f, 0.5f}, 0.08f)) return Paint(rgb, kEnamel);
                   const float edge = 0.35f + 0.15f * std::abs(std::fmod(x * 3.0f + 3.0f, 2.0f) - 1.0f);
                   if (y > edge) return 0.0f;
                   return ToothWith(p, rgb, kEnamel, [edge](vec2 q, float* c) {
                       return q.y > edge - 0.08f && Paint(c, {0.85f, 0.8f, 0.7f}) > 0.0f;
                   });
               }));
    AddPicture("task_water", ColorPainter([](float x, float y, float rgb[3]) {
                   const vec2 p{x, y + 0.15f};
                   // A drop: a round bottom drawn up to a point, with a highlight.
                   const bool body = Near(p, {0.0f, -0.15f}, 0.6f) ||
                                     InsidePolygon(p, {{-0.52f, 0.15f}, {0.0f, 1.0f}, {0.52f, 0.15f}});
                   if (!body) return 0.0f;
                   if (Near(p, {-0.2f, 0.0f}, 0.14f)) return Paint(rgb, {0.85f, 0.95f, 1.0f});
                   return Paint(rgb, {0.2f, 0.6f, 0.95f});
               }));
}

}  // namespace engine
