#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Keeps the back of the mouth alive: the uvula swings about its x axis, gently while the client rests
// and five times faster while a tool works. It hangs in the world's frame from where it was made, so
// the head's small movements do not swing it.
class UvulaMover : public engine::Component {
public:
    static constexpr float kAmplitude = 2.0f;  // degrees at a multiplier of 1
    static constexpr float kFrequencyIdle = 3.0f;
    static constexpr float kFrequencyWorking = 15.0f;

    float amplitudeMultiplier = 1.0f;

    bool isWorking() const { return _isWorking; }
    void OnToolWorking(bool working);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* _transformCached = nullptr;
    glm::vec3 _startingRotation{0.0f};  // Euler angles of the world rotation when made, in degrees
    float _timer = 0.0f;
    bool _isWorking = false;
};
