#pragma once

#include <string>

// How the studio's camera follows the tool, and how the tool scrolls at the screen's edges.
struct CameraConfig {
    std::string assetName;
    float maxYaw = 45.0f;  // degrees, the rig's turn at the tool's far left (and, negated, far right)
    float defaultFOV = 60.0f;
    float focusedFOV = 52.0f;  // while a tool works
    float FOVChangeSpeed = 2.0f;
    float edgeMoveDistance = 0.3f;  // share of the screen's width
    float edgeSpeedMultiplier = 0.3f;
    float lerpSpeed = 2.0f;

    template <class V>
    void Visit(V& v) {
        v("maxYaw", maxYaw);
        v("defaultFOV", defaultFOV);
        v("focusedFOV", focusedFOV);
        v("FOVChangeSpeed", FOVChangeSpeed);
        v("edgeMoveDistance", edgeMoveDistance);
        v("edgeSpeedMultiplier", edgeSpeedMultiplier);
        v("lerpSpeed", lerpSpeed);
    }
};
