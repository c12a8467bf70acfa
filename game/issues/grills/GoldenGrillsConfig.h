#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

// The golden grills' settings: how a grill piece flies in and grows into place, how much of a tooth
// must be sprayed before the rest follows, how long the finished pieces stay before the whole tooth
// takes the skin, and the blink of a tooth waiting for the goldener.
struct GoldenGrillsConfig {
    std::string assetName;
    float flyInDistance = 1.0f;                             // how far in front of its place a piece starts, local units
    float flySpeed = 8.0f;                                  // of the remaining distance, per second
    float growSpeed = 3.0f;                                 // of the remaining size, per second
    float rotateSpeed = 3.0f;                               // of the remaining turn, per second
    float replaceToothTimer = 0.5f;                         // seconds from completion to the whole tooth in the skin
    float requiredProcentagePainted = 0.9f;                 // share of the pieces, 0 to 1
    engine::Color blinkWhiteColor{1.0f, 1.0f, 1.0f, 1.0f};  // also the tooth's colour before its stage
    engine::Color blinkBlueColor{0.0f, 0.0f, 1.0f, 1.0f};
    float blinkFrequency = 3.0f;  // radians per second

    // Settings that would leave a grill unfinished or invisible, one line each naming the file; empty
    // when all is well.
    std::vector<std::string> Problems() const;

    template <class V>
    void Visit(V& v) {
        v("flyInDistance", flyInDistance);
        v("flySpeed", flySpeed);
        v("growSpeed", growSpeed);
        v("rotateSpeed", rotateSpeed);
        v("replaceToothTimer", replaceToothTimer);
        v("requiredProcentagePainted", requiredProcentagePainted);
        v("blinkWhiteColor", blinkWhiteColor);
        v("blinkBlueColor", blinkBlueColor);
        v("blinkFrequency", blinkFrequency);
    }
};
