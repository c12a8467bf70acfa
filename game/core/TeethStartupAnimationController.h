#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

// Lifts the object that carries the teeth out of place while the stage is not being played, and
// lowers it into place as the stage flow's entrance value goes from 1 to 0.
class TeethStartupAnimationController : public engine::Component {
public:
    float moveAmount = 1.0f;  // how far up (in the parent's frame) the teeth sit at value 1

    void OnStageStartupAnimation(float value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    glm::vec3 _startingPosition{0.0f};
};
