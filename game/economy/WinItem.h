#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// The reward item of a present segment: once its segment has filled it leaves the row for the window
// and flies to `endPos` (the window's own units, from its centre).
class WinItem : public engine::Component {
public:
    engine::Transform* winItem = nullptr;  // set in the scene
    float moveTime = 0.2f;
    float remTime = 1.0f;
    glm::vec3 endPos{0.0f, 50.0f, 0.0f};

    void ItemShow();

protected:
    void Update() override;
};
