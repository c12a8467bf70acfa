#pragma once

#include <string>

// The water droplets' settings: how a sucked droplet sinks and shrinks, their sizes, and how they bob
// and swell while they wait.
struct WaterConfig {
    std::string assetName;
    float suckMoveSpeed = 3.0f;   // of the remaining distance, per second
    float suckScaleSpeed = 5.0f;  // of the remaining size, per second
    float suckMoveAmount = 0.5f;  // how far a sucked droplet sinks, local units
    float minSize = 0.15f;        // resting uniform scale, lower bound
    float maxSize = 0.3f;         // and upper bound
    float moveFrequency = 2.0f;   // speed of the bobbing noise
    float moveAmplitude = 0.1f;   // height of the bobbing, local units
    float scaleAmount = 1.1f;     // swollen size against the resting one

    template <class V>
    void Visit(V& v) {
        v("suckMoveSpeed", suckMoveSpeed);
        v("suckScaleSpeed", suckScaleSpeed);
        v("suckMoveAmount", suckMoveAmount);
        v("minSize", minSize);
        v("maxSize", maxSize);
        v("moveFrequency", moveFrequency);
        v("moveAmplitude", moveAmplitude);
        v("scaleAmount", scaleAmount);
    }
};
