#pragma once

#include <string>

#include "engine/core/Color.h"

// The studio light: the key light's intensity and the scene's ambient colour.
struct LightConfig {
    std::string assetName;
    float intensity = 1.0f;
    engine::Color ambient{0.212f, 0.227f, 0.259f, 1.0f};

    template <class V>
    void Visit(V& v) {
        v("intensity", intensity);
        v("ambient", ambient);
    }
};
