#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// Holds the cable's far end in place in the scene, below and in front of the chair, whatever moves
// the object it hangs from.
class ToolCableController : public engine::Component {
public:
    static constexpr glm::vec3 kScenePosition{0.0f, -4.0f, -5.0f};

    engine::Transform* sceneAttachedSegment = nullptr;

protected:
    void LateUpdate() override;
};
