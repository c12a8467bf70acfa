#include "game/issues/sharpening/FragmentChippingConfig.h"

#include <cmath>

std::vector<std::string> FragmentChippingConfig::Problems(const std::string& file) const {
    std::vector<std::string> lines;
    // With fewer than none allowed to stay, the count of attached pieces could never get there.
    if (acceptedLeftoverFragmentsAmount < 0)
        lines.push_back(file + ": acceptedLeftoverFragmentsAmount: must be 0 or more, got " +
                        std::to_string(acceptedLeftoverFragmentsAmount));
    for (const auto& [field, seconds] : {std::pair{"toBeRemovedFragmentHealth", toBeRemovedFragmentHealth},
                                         std::pair{"toStayFragmentHealth", toStayFragmentHealth}})
        if (!(seconds >= 0.0f) || !std::isfinite(seconds))
            lines.push_back(file + ": " + field + ": must be 0 seconds or more, got " + std::to_string(seconds));
    // A piece without reach could never be touched.
    if (!(stayingFragmentsColliderSize > 0.0f))
        lines.push_back(file + ": stayingFragmentsColliderSize: must be above 0, got " +
                        std::to_string(stayingFragmentsColliderSize));
    if (fragmentBlinkingMaterial.empty()) lines.push_back(file + ": fragmentBlinkingMaterial: names no material");
    return lines;
}
