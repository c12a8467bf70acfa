#pragma once

#include <string>

// The feel of one tool: how long the finger must hold before it activates, how fast a drag moves it,
// where it may go, how deep its tip reaches over each jaw and how its contact volume grows while it
// works.
struct ToolsConfig {
    std::string assetName;
    float toolActivationTime = 1.0f;  // seconds; only used while the activation circle is switched on
    float movementSpeedInactiveHorizontal = 130.0f;
    float movementSpeedInactiveVertical = 6.0f;
    float movementSpeedActiveHorizontal = 90.0f;
    float movementSpeedActiveVertical = 5.5f;
    float movementInertiaDragAmount = 10.0f;
    float horizontalBounds = 40.0f;  // degrees, either way
    float verticalBounds = 1.5f;
    float topTeethToolDistance = -2.7f;
    float botTeethToolDistance = -2.2f;
    float workingRadius = 0.075f;
    float workingRadiusGrowAmount = 2.0f;
    float workingRadiusGrowSpeed = 0.33f;
    float horizontalRotationChange = 0.0f;  // degrees
    float swapSideCenterOffset = 0.1f;
    float swapRotationsSpeed = 3.0f;
    float topSideRotation = 0.0f;  // degrees of roll
    float botSideRotation = 0.0f;
    float swapVerticalCenterOffset = 0.1f;
    bool showTargetingCircle = true;

    template <class V>
    void Visit(V& v) {
        v("toolActivationTime", toolActivationTime);
        v("movementSpeedInactiveHorizontal", movementSpeedInactiveHorizontal);
        v("movementSpeedInactiveVertical", movementSpeedInactiveVertical);
        v("movementSpeedActiveHorizontal", movementSpeedActiveHorizontal);
        v("movementSpeedActiveVertical", movementSpeedActiveVertical);
        v("movementInertiaDragAmount", movementInertiaDragAmount);
        v("horizontalBounds", horizontalBounds);
        v("verticalBounds", verticalBounds);
        v("topTeethToolDistance", topTeethToolDistance);
        v("botTeethToolDistance", botTeethToolDistance);
        v("workingRadius", workingRadius);
        v("workingRadiusGrowAmount", workingRadiusGrowAmount);
        v("workingRadiusGrowSpeed", workingRadiusGrowSpeed);
        v("horizontalRotationChange", horizontalRotationChange);
        v("swapSideCenterOffset", swapSideCenterOffset);
        v("swapRotationsSpeed", swapRotationsSpeed);
        v("topSideRotation", topSideRotation);
        v("botSideRotation", botSideRotation);
        v("swapVerticalCenterOffset", swapVerticalCenterOffset);
        v("showTargetingCircle", showTargetingCircle);
    }
};
