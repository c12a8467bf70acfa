#pragma once

// The braces' settings: the inserter's swing after each placement, the ghost's blinking and how fast a
// braced tooth straightens once the stage's treatments are over.
struct BracesConfig {
    float toolSwapAnimationSpeed = 2.0f;     // swing progress per second (a swing lasts 1 / speed)
    float toolSwapAnimationDistance = 5.0f;  // how far the inserter swings out, in its parent's units
    float blinkingFrequency = 3.0f;          // ghost blink phase speed, radians per second
    float lerpBackSpeed = 0.25f;             // share of what is left per second

    template <class V>
    void Visit(V& v) {
        v("toolSwapAnimationSpeed", toolSwapAnimationSpeed);
        v("toolSwapAnimationDistance", toolSwapAnimationDistance);
        v("blinkingFrequency", blinkingFrequency);
        v("lerpBackSpeed", lerpBackSpeed);
    }
};
