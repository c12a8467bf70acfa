#pragma once

#include <string>
#include <vector>

// The plaque layer's settings: the colours a layer can take, how long the tool must rub a fragment,
// how fragments fly off, how much must be cleaned before the rest falls, and the chance of a layer
// starting with a hole in it.
struct DecayConfig {
    std::string assetName;
    // Names of the materials (materials.json) a layer can take; one is rolled per layer when the
    // stage starts.
    std::vector<std::string> plaqueMaterials;
    float fragmentHealthPointsMin = 1.0f;    // seconds of contact, lower bound
    float fragmentHealthPointsMax = 1.0f;    // seconds of contact, upper bound
    float fragmentRotateOnHitAmount = 1.0f;  // degrees of wobble per contact step
    float fragmentJumpAwayForwardForce = 1.0f;
    float fragmentJumpAwaySidesForce = 0.5f;
    float fragmentJumpAwayRotationForce = 5.0f;
    float requiredProcentageClean = 0.9f;  // share of the counted fragments, 0 to 1
    float preshateredProbabilty = 0.25f;
    float preshateredDistance = 0.33f;  // world units

    template <class V>
    void Visit(V& v) {
        v("plaqueMaterials", plaqueMaterials);
        v("fragmentHealthPointsMin", fragmentHealthPointsMin);
        v("fragmentHealthPointsMax", fragmentHealthPointsMax);
        v("fragmentRotateOnHitAmount", fragmentRotateOnHitAmount);
        v("fragmentJumpAwayForwardForce", fragmentJumpAwayForwardForce);
        v("fragmentJumpAwaySidesForce", fragmentJumpAwaySidesForce);
        v("fragmentJumpAwayRotationForce", fragmentJumpAwayRotationForce);
        v("requiredProcentageClean", requiredProcentageClean);
        v("preshateredProbabilty", preshateredProbabilty);
        v("preshateredDistance", preshateredDistance);
    }
};
