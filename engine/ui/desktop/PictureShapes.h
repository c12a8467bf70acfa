#pragma once

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

// Tests of a point against the shapes the screens' pictures are drawn from, in the pictures' square of
// -1..1 on both axes (y up).
namespace engine::pictures {

using glm::vec2;

inline float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    const vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

inline bool InsidePolygon(vec2 p, const std::vector<vec2>& poly) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            inside = !inside;
    return inside;
}

inline bool InsideRoundedBox(vec2 p, vec2 center, vec2 half, float radius) {
    const vec2 q = glm::abs(p - center) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius <= 0.0f;
}

// A molar: a crown with two bumps on top and two roots.
inline bool InsideTooth(vec2 p) {
    const bool crown = InsideRoundedBox(p, {0.0f, 0.3f}, {0.7f, 0.45f}, 0.35f) ||
                       glm::length(p - vec2(-0.33f, 0.55f)) < 0.4f || glm::length(p - vec2(0.33f, 0.55f)) < 0.4f;
    const bool roots = SegmentDistance(p, {-0.35f, 0.0f}, {-0.3f, -0.8f}) < 0.2f ||
                       SegmentDistance(p, {0.35f, 0.0f}, {0.3f, -0.8f}) < 0.2f;
    return crown || roots;
}

}  // namespace engine::pictures
