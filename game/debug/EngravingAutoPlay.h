#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <random>
#include <vector>

namespace engine {
class Engine;
}
class GemSpot;
class Tooth;

// How the autoplayer engraves. Careful, it takes the pattern's spots one by one (the nearest first) and
// holds the engraver over each until a gem sits right on it, then taps accept; told to scatter, it drops
// gems at random places over the engraving teeth instead, for a low accuracy. Either way it only says
// where the tool should point or where to tap: the autoplayer moves the finger.
class EngravingAutoPlay {
public:
    struct Step {
        std::optional<glm::vec3> target;  // where the tool's tip should go, in the world
        std::optional<glm::vec2> tap;     // the accept button's centre, in pixels, when it is time
    };

    static constexpr int kFramesPerSpot = 150;     // then the spot is left as it is
    static constexpr int kScatterPoints = 3;       // per tooth
    static constexpr int kFramesPerScatter = 12;   // on each point
    static constexpr float kScatterReach = 0.15f;  // how far from the crown's middle, in world units

    // Whether the stage being played is the engravings one.
    static bool InEngravingStage();

    // Forgets the last stage's work.
    void Reset(std::uint32_t seed);
    Step Next(engine::Engine& engine, const glm::vec3& tip, bool scatter);

private:
    std::optional<glm::vec3> Careful(const glm::vec3& tip);
    std::optional<glm::vec3> Scatter(const std::vector<Tooth*>& teeth);
    static std::optional<glm::vec2> AcceptButton(engine::Engine& engine);

    const GemSpot* _spot = nullptr;  // compared, never dereferenced after it is gone
    int _spotFrames = 0;
    std::vector<const GemSpot*> _givenUp;
    int _scatterFrames = 0;
    int _scatterPoints = 0;
    glm::vec3 _scatterTarget{0.0f};
    std::minstd_rand _random;
};
