#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

// The settings of a tooth whose marked pieces the tool chips off one by one (sharpening, destruction):
// how a piece flies, how long the tool must touch it, how many marked pieces may be left when the tooth
// counts as done, and how the marked pieces blink while their cleaning stage is on.
struct FragmentChippingConfig {
    std::string assetName;
    float fragmentJumpAwayForwardForce = 1.0f;   // largest push backward when a piece comes off
    float fragmentJumpAwaySidesForce = 0.5f;     // bound of the sideways and up-down pushes
    float fragmentJumpAwayRotationForce = 5.0f;  // scale of the spin (sharpening only)
    float toBeRemovedFragmentHealth = 0.1f;      // seconds of contact, a piece to take off
    float toStayFragmentHealth = 0.5f;           // seconds of contact, a piece meant to stay
    int acceptedLeftoverFragmentsAmount = 5;     // done once at most this many marked pieces are attached
    float stayingFragmentsColliderSize = 0.5f;   // factor on the reach of a piece meant to stay
    std::string fragmentBlinkingMaterial;        // material (materials.json) copied for the blink
    engine::Color materialBlinkColor1{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color materialBlinkColor2{1.0f, 1.0f, 1.0f, 1.0f};
    float blinkingFrequency = 3.0f;  // radians per second

    template <class V>
    void Visit(V& v) {
        v("fragmentJumpAwayForwardForce", fragmentJumpAwayForwardForce);
        v("fragmentJumpAwaySidesForce", fragmentJumpAwaySidesForce);
        v("fragmentJumpAwayRotationForce", fragmentJumpAwayRotationForce);
        v("toBeRemovedFragmentHealth", toBeRemovedFragmentHealth);
        v("toStayFragmentHealth", toStayFragmentHealth);
        v("acceptedLeftoverFragmentsAmount", acceptedLeftoverFragmentsAmount);
        v("stayingFragmentsColliderSize", stayingFragmentsColliderSize);
        v("fragmentBlinkingMaterial", fragmentBlinkingMaterial);
        v("materialBlinkColor1", materialBlinkColor1);
        v("materialBlinkColor2", materialBlinkColor2);
        v("blinkingFrequency", blinkingFrequency);
    }

    // Values that would leave a tooth that can never be done or a piece the tool can never reach, one
    // line each, naming `file` ("sharpening/config.json"). The material is checked where materials are.
    std::vector<std::string> Problems(const std::string& file) const;
};
