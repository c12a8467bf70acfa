#include "content/ToothReach.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "content/templates/TeethTemplate.h"
#include "content/templates/ToolTemplates.h"
#include "game/core/TeethConfig.h"
#include "game/core/Tooth.h"
#include "game/tools/ToolsConfig.h"

namespace {

// The largest d >= 0 for which every bound a + b * d >= 0 holds.
class Bounds {
public:
    void AtLeastZero(float a, float b) {
        if (a < 0.0f || b >= 0.0f) return;  // out of reach unshaped, or never worse with d
        _largest = std::min(_largest, a / -b);
    }
    float largest() const { return _largest; }

private:
    float _largest = std::numeric_limits<float>::infinity();
};

}  // namespace

float LargestReachableDistortion(const ToothDesign& tooth, const TeethConfig& teeth, const ToolsConfig& tool) {
    const bool upper = Tooth::IsUpperJaw(tooth.id);
    // The scale lies in [1 + shrink * d, 1 + grow * d].
    const float shrink = teeth.affectScale ? std::min({teeth.minDisproportion, teeth.maxDisproportion, 0.0f}) : 0.0f;
    const float grow = teeth.affectScale ? std::max({teeth.minDisproportion, teeth.maxDisproportion, 0.0f}) : 0.0f;
    const glm::vec3 half = 0.5f * tooth.shape.size;
    const float radius = glm::length(glm::vec2(tooth.position.x, tooth.position.z - kArchCentreZ));
    const float depth = std::abs(upper ? tool.topTeethToolDistance : tool.botTeethToolDistance);
    // The capsule reaches half its length along the tool (or its grown radius, when larger); what sits
    // on a crown's face stands out from it by about the tool's own working radius.
    const float along =
        std::max(0.5f * kToolBodyLength, tool.workingRadius * std::max(1.0f, tool.workingRadiusGrowAmount));
    const float slack = tool.workingRadius;
    const float shiftX = std::abs(teeth.maxDisplacementX), shiftY = std::abs(teeth.maxDisplacementY),
                shiftZ = std::abs(teeth.maxDisplacementZ);

    Bounds bounds;
    bounds.AtLeastZero(1.0f, shrink);  // a crown of no size cannot be touched
    // Across the arch: the crown's front (away from the centre), where its issues are worked, must stay
    // within the tip's reach, pushed in and shrunk as well as pushed out and grown.
    const float front = radius + half.z;
    bounds.AtLeastZero(front - (depth - along - slack), shrink * half.z - shiftZ);
    bounds.AtLeastZero(depth + along + slack - front, -grow * half.z - shiftZ);
    // Round the arch: the crown's nearer side must stay within the tool's yaw.
    if (radius > 0.0f && depth > 0.0f) {
        const float angle = std::atan2(std::abs(tooth.position.x), kArchCentreZ - tooth.position.z);
        bounds.AtLeastZero(glm::radians(tool.horizontalBounds) + slack / depth - angle + half.x / radius,
                           (shrink * half.x - shiftX) / radius);
    }
    // Up and down: the crown's nearer end must stay within the tool's height.
    bounds.AtLeastZero(tool.verticalBounds + slack - std::abs(tooth.position.y) + half.y, shrink * half.y - shiftY);
    return bounds.largest();
}
