#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

// One phone's layout fix: on the Galaxy S10e, whose camera hole sits in the top of the screen, `rect`
// moves 70 units down, once before the first frame.
class Galaxy_s10e : public engine::Component {
public:
    static constexpr float kShift = 70.0f;

    engine::RectTransform* rect = nullptr;

protected:
    void Start() override;
};
