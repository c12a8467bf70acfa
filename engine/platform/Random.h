#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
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
//
// Seeds take 64 bits. One below 2^32 seeds the generator directly (as it always has, so recorded runs
// replay); a larger one goes through std::seed_seq, whose mixing is the same in every standard library,
// so that every 64-bit seed gives a sequence of its own.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit Random(std::uint64_t seed = kDefaultSeed) { InitState(seed); }

    // Restarts the sequence.
    void InitState(std::uint64_t seed);
    std::uint64_t seed() const { return _seed; }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included; the arguments may come in either order.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();

    glm::vec3 insideUnitSphere();  // uniform in the ball of radius 1
    glm::vec3 onUnitSphere();      // uniform on the sphere, length 1
    glm::vec2 insideUnitCircle();  // uniform in the disc of radius 1
    glm::quat rotationUniform();   // uniform over every rotation

    // The raw 32-bit draw, for code that needs its own mapping.
    std::uint32_t NextUInt() { return static_cast<std::uint32_t>(_gen()); }

private:
    std::mt19937 _gen;
    std::uint64_t _seed = kDefaultSeed;
};

}  // namespace engine
