#pragma once

// The dead tooth's settings: how much finger travel pulls it out and how far it comes, how it wobbles
// while it waits and while it is pulled, and how quickly the healthy tooth swings in.
struct DeadToothConfig {
    float pullingSpeed = 0.33f;           // progress per screen width of finger travel
    float pullingHeight = 0.75f;          // how far the tooth moves out when fully pulled, local units
    float pullingShakeAmplitude = 4.0f;   // wobble while pulling, degrees
    float pullingShakeFrequency = 60.0f;  // radians per unit of progress
    float idleShakeAmplitude = 1.0f;      // wobble while waiting to be gripped, degrees
    float idleShakeFrequency = 6.0f;      // radians per second
    float replaceAnimationSpeed = 1.0f;   // swap progress per second

    template <class V>
    void Visit(V& v) {
        v("pullingSpeed", pullingSpeed);
        v("pullingHeight", pullingHeight);
        v("pullingShakeAmplitude", pullingShakeAmplitude);
        v("pullingShakeFrequency", pullingShakeFrequency);
        v("idleShakeAmplitude", idleShakeAmplitude);
        v("idleShakeFrequency", idleShakeFrequency);
        v("replaceAnimationSpeed", replaceAnimationSpeed);
    }
};
