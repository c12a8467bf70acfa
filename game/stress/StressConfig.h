#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/ToothIssue.h"

// How fast the client's stress rises and falls, where it ends the stage, and how the meter shows it.
// The limit lies above the displayed maximum of 1: the last stretch is a grace zone shown as full.
struct StressConfig {
    std::string assetName;
    float stressIncreaseSpeed = 0.2f;  // level per second while working, before the stage's multiplier
    float stressDecreaseSpeed = 0.5f;  // level per second while resting
    float stressLimit = 1.1f;
    float stressDecreseWaitTime = 0.5f;  // seconds after the last working frame before the level falls
    engine::Color lowStressColor = engine::colors::clear;
    engine::Color highStressColor = engine::colors::clear;
    std::string smallStressEmoji;  // picture names
    float smallStressValue = 0.0f;
    std::string mediumStressEmoji;
    float mediumStressValue = 0.0f;
    std::string highStressEmoji;
    float happyClientAnimationStressValue = 0.4f;
    float sadClientAnimationStressValue = 0.6f;
    float stressAlertValue = 0.8f;
    std::vector<ToothIssueDefinition> issuesWithNoStress;  // cleaning stages that never stress the client

    template <class V>
    void Visit(V& v) {
        v("stressIncreaseSpeed", stressIncreaseSpeed);
        v("stressDecreaseSpeed", stressDecreaseSpeed);
        v("stressLimit", stressLimit);
        v("stressDecreseWaitTime", stressDecreseWaitTime);
        v("lowStressColor", lowStressColor);
        v("highStressColor", highStressColor);
        v("smallStressEmoji", smallStressEmoji);
        v("smallStressValue", smallStressValue);
        v("mediumStressEmoji", mediumStressEmoji);
        v("mediumStressValue", mediumStressValue);
        v("highStressEmoji", highStressEmoji);
        v("happyClientAnimationStressValue", happyClientAnimationStressValue);
        v("sadClientAnimationStressValue", sadClientAnimationStressValue);
        v("stressAlertValue", stressAlertValue);
        v("issuesWithNoStress", issuesWithNoStress);
    }
};
