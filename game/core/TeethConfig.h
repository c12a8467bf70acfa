#pragma once

#include "game/core/ToothIssue.h"

#include <string>
#include <vector>

// How the teeth of a stage are shaped and in which order their issues are treated.
struct TeethConfig {
    std::string assetName;
    // Largest random shift of a tooth along each local axis, and largest tilt about each axis in
    // degrees; both scaled by the stage's teethDistortion.
    float maxDisplacementX = 0.0f, maxDisplacementY = 0.0f, maxDisplacementZ = 0.0f;
    float maxDistortionX = 0.0f, maxDistortionY = 0.0f, maxDistortionZ = 0.0f;
    // Also scale each tooth by a factor in [1 + minDisproportion * d, 1 + maxDisproportion * d].
    bool affectScale = true;
    float minDisproportion = -0.05f, maxDisproportion = 0.05f;
    // Teeth that are shaped like the others but never carry an issue nor count.
    std::vector<int> gldDisabledTeeth;
    // Cleaning stages in play order. Entry 0 is None: it is skipped when the first stage is chosen,
    // and coming back to it ends the stage. Every kind a stage uses must be listed.
    std::vector<ToothIssueDefinition> issuesOrder;

    template <class V>
    void Visit(V& v) {
        v("maxDisplacementX", maxDisplacementX);
        v("maxDisplacementY", maxDisplacementY);
        v("maxDisplacementZ", maxDisplacementZ);
        v("maxDistortionX", maxDistortionX);
        v("maxDistortionY", maxDistortionY);
        v("maxDistortionZ", maxDistortionZ);
        v("affectScale", affectScale);
        v("minDisproportion", minDisproportion);
        v("maxDisproportion", maxDisproportion);
        v("gldDisabledTeeth", gldDisabledTeeth);
        v("issuesOrder", issuesOrder);
    }
};
