#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

// Bobs the face gently up and down, as if the client were breathing.
class FaceFakeBreathe : public engine::Component {
public:
    static constexpr float _amplitude = 0.05f;
    static constexpr float _frequencyIdle = 1.5f;
    // Same as idle for now: the client breathes alike whether or not a tool is at work.
    static constexpr float _frequencyWorking = 1.5f;

    void OnToolWorking(bool working) { _isWorking = working; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    glm::vec3 _startingPosition{0.0f};
    float _timer = 0.0f;
    bool _isWorking = false;
};
