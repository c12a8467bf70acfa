#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: the corner with the smallest coordinates and the size. Screen and canvas
// rectangles have their origin at the bottom left, like the pointer.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges count as inside, so a point on the border between two elements hits the topmost one.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
