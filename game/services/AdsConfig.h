#pragma once

#include <string>

// When the game asks for adverts.
struct AdsConfig {
    std::string assetName;
    float interstitialsDelayInSeconds = 3.0f;  // from a stage's end to its interstitial, in game time

    template <class V>
    void Visit(V& v) {
        v("interstitialsDelayInSeconds", interstitialsDelayInSeconds);
    }
};
