/*
 * Interface for showing an interstitial at one of five points of play, with two callbacks and a
 * delay in seconds.
 */
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

enum class NKWInterLocations { PreLevel, PostLevel, ReplayLevel, Fail, MidLevel };

class INKWInterstitialsService : public engine::Component {
public:
    virtual void ShowInterOnLocation(NKWInterLocations location, std::function<void()> MainCallback,
                                     std::function<void()> PostInterCallback, float delayInSeconds) = 0;
};
