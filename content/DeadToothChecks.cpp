#include "content/DeadToothChecks.h"

#include <utility>

namespace {
constexpr int kTeethPerJaw = 16;
}

std::vector<std::string> DeadToothProblems(const DeadToothConfig& config, const std::vector<StageConfig>& stages) {
    std::vector<std::string> lines;
    for (const auto& [field, speed] : {std::pair{"pullingSpeed", config.pullingSpeed},
                                       std::pair{"replaceAnimationSpeed", config.replaceAnimationSpeed}})
        if (!(speed > 0.0f))
            lines.push_back(std::string("dead_tooth/config.json: ") + field + ": must be above 0, got " +
                            std::to_string(speed));
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const StageConfig& s = stages[i];
        for (const auto& [field, count] :
             {std::pair{"topDecayedMin", s.topDecayedMin}, std::pair{"topDecayedMax", s.topDecayedMax},
              std::pair{"botDecayedMin", s.botDecayedMin}, std::pair{"botDecayedMax", s.botDecayedMax}})
            if (count < 0 || count > kTeethPerJaw)
                lines.push_back("stages_control.json: [" + std::to_string(i) + "]." + field + ": " +
                                std::to_string(count) + " is not a number of teeth in a jaw (0-16)");
    }
    return lines;
}
