#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class Face;

// The root of a client's teeth template: the four quadrants, each holding its Tooth components.
class Teeth : public engine::Component {
public:
    engine::Transform* topRight = nullptr;
    engine::Transform* topLeft = nullptr;
    engine::Transform* botLeft = nullptr;
    engine::Transform* botRight = nullptr;

    // Hangs the upper quadrants on the face's upper pivot and the lower ones on its jaw, each keeping
    // its local pose, so the teeth follow the face from now on.
    void SetUp(Face& face);
};
