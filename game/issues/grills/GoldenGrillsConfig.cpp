#include "game/issues/grills/GoldenGrillsConfig.h"

#include <utility>

std::vector<std::string> GoldenGrillsConfig::Problems() const {
    std::vector<std::string> lines;
    const std::string file = "grills/" + (assetName.empty() ? std::string("config") : assetName) + ".json: ";
    // A piece that never arrives stays invisible (no growth) or off its place for good.
    for (const auto& [field, speed] :
         {std::pair{"flySpeed", flySpeed}, std::pair{"growSpeed", growSpeed}, std::pair{"rotateSpeed", rotateSpeed}})
        if (!(speed > 0.0f)) lines.push_back(file + field + ": must be above 0, got " + std::to_string(speed));
    // Above 1 no tooth could ever be finished; at 0 the first touch would finish it.
    if (!(requiredProcentagePainted > 0.0f && requiredProcentagePainted <= 1.0f))
        lines.push_back(file + "requiredProcentagePainted: must be above 0 and at most 1, got " +
                        std::to_string(requiredProcentagePainted));
    return lines;
}
