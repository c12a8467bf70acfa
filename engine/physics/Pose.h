/*
 * Applies, chains and inverts rigid placements, taking every rotation to be a unit quaternion.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A rigid placement: rotation, then translation. No scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 operator*(const glm::vec3& p) const { return position + rotation * p; }
    Pose operator*(const Pose& b) const { return {position + rotation * b.position, rotation * b.rotation}; }
    Pose Inverse() const {
        // The conjugate equals the inverse only at unit length; a rotation that has drifted needs
        // normalizing first.
        const glm::quat r = glm::conjugate(rotation);
        return {-(r * position), r};
    }
};

}  // namespace engine
