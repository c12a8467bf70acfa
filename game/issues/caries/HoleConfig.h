#pragma once

#include <string>

#include "engine/core/Color.h"

// The caries hole's settings: how fast the tool cleans the inside of a hole and fills its spots, and
// the colours the inside goes through while it is cleaned.
struct HoleConfig {
    std::string assetName;
    float cleanSpeed = 0.5f;  // cleaning gained per second of contact with the hole, 0 to 1
    float fillSpeed = 0.5f;   // filling gained per second of contact with a spot, 0 to 1
    engine::Color insideBrokenColor{0.16f, 0.1f, 0.06f, 1.0f};
    engine::Color insideCleanedColor{0.85f, 0.72f, 0.62f, 1.0f};

    template <class V>
    void Visit(V& v) {
        v("cleanSpeed", cleanSpeed);
        v("fillSpeed", fillSpeed);
        v("insideBrokenColor", insideBrokenColor);
        v("insideCleanedColor", insideCleanedColor);
    }
};
