/*
 * Reports each dead tooth speed that is not above zero, one line per field, and returns an empty
 * list when both pass.
 */
#include "content/DeadToothChecks.h"

#include <utility>

std::vector<std::string> DeadToothProblems(const DeadToothConfig& config) {
    std::vector<std::string> lines;
    // The negated test also catches NaN.
    for (const auto& [field, speed] : {std::pair{"pullingSpeed", config.pullingSpeed},
                                       std::pair{"replaceAnimationSpeed", config.replaceAnimationSpeed}})
        if (!(speed > 0.0f))
            lines.push_back(std::string("dead_tooth/config.json: ") + field + ": must be above 0, got " +
                            std::to_string(speed));
    return lines;
}
