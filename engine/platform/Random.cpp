#include "engine/platform/Random.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

void Random::InitState(std::uint64_t seed) {
    _seed = seed;
    const auto low = static_cast<std::uint32_t>(seed);
    const auto high = static_cast<std::uint32_t>(seed >> 32);
    if (high == 0) {
        _gen.seed(low);
    } else {
        std::seed_seq words{low, high};
        _gen.seed(words);
    }
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely (a plain modulo favours the low ones).
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw = NextUInt();
    while (draw >= limit) draw = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // Divided by 2^32 - 1 in double so that both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    const double t = static_cast<double>(NextUInt()) / 4294967295.0;
    return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
}

glm::vec3 Random::insideUnitSphere() {
    // Rejection from the cube: about half of the draws land in the ball.
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::onUnitSphere() {
    for (;;) {
        const glm::vec3 p = insideUnitSphere();
        const float len2 = glm::dot(p, p);
        // Points too near the centre would lose their direction when normalised.
        if (len2 > 1e-6f) return p / std::sqrt(len2);
    }
}

// Three uniform draws mapped onto the unit quaternions so that every orientation is as likely.
glm::quat Random::rotationUniform() {
    constexpr float kTwoPi = 6.28318530718f;
    const float u1 = value(), u2 = value(), u3 = value();
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return glm::quat(b * std::cos(kTwoPi * u3), a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2),
                     b * std::sin(kTwoPi * u3));
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
