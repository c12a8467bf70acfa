#pragma once

#include "engine/core/Component.h"

namespace engine {
class Light;
}
struct LightConfig;

// Gives the studio light on its object its intensity, and the scene its ambient colour, once before the
// first frame.
class LightController : public engine::Component {
protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override;

private:
    const LightConfig* _config = nullptr;
    engine::Light* _lightCached = nullptr;
};
