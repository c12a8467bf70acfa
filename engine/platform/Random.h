#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <random>

namespace engine {

// The game's one source of uniform random numbers. The same seed gives the same sequence on every run
// and every machine: the generator is std::mt19937 and the mapping to ranges is done here, not by the
// standard distributions (whose output differs between standard libraries).
//
// The shared instance is an engine service: the app seeds one and installs it with the rest of the
// platform (see Platform.h); game code reaches it as `engine().service<Random>()`. Headless runs and
// tests seed it explicitly, so a trace replays exactly.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit Random(std::uint32_t seed = kDefaultSeed) : _gen(seed), _seed(seed) {}

    // Restarts the sequence.
    void InitState(std::uint32_t seed);
    std::uint32_t seed() const { return _seed; }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included; the arguments may come in either order.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();

    glm::vec3 insideUnitSphere();  // uniform in the ball of radius 1
    glm::vec3 onUnitSphere();      // uniform on the sphere, length 1
    glm::vec2 insideUnitCircle();  // uniform in the disc of radius 1

    // The raw 32-bit draw, for code that needs its own mapping.
    std::uint32_t NextUInt() { return static_cast<std::uint32_t>(_gen()); }

private:
    std::mt19937 _gen;
    std::uint32_t _seed;
};

}  // namespace engine
