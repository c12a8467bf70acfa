#pragma once

#include <glm/vec2.hpp>

namespace engine {
struct InputSnapshot;
}

// The bot's hand for dead teeth. Once the extractor grips a tooth the tool stops following the finger,
// and the finger's travel in any direction pulls the tooth out and then pushes the new one in: the
// puller sweeps the finger left and right across the middle of the screen. While the tooth swings out
// and back no travel is needed, and a finger held down during an extraction stresses the client, so it
// lifts the finger then.
class DeadToothPuller {
public:
    static constexpr float kSweepOfWidth = 0.05f;  // finger travel per frame, share of the screen width
    static constexpr float kBandLeft = 0.3f;       // the sweep turns at these shares of the width
    static constexpr float kBandRight = 0.7f;

    // While a gripped dead tooth is still to be finished, moves the finger (`finger`, `down`: the bot's
    // pointer state) for this frame and returns true; otherwise leaves everything as it is.
    bool Play(engine::InputSnapshot& snapshot, glm::vec2 screen, glm::vec2& finger, bool& down);

private:
    float _direction = 1.0f;
};
