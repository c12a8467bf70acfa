#pragma once

#include <string>
#include <vector>

#include "game/core/StageConfig.h"
#include "game/issues/dead_tooth/DeadToothConfig.h"

// Design data that would hold a stage with dead teeth for good: a pulling or swap speed that never gets
// there, or a stage asking for a number of dead teeth a jaw cannot have. One line each, naming the file
// and the field.
std::vector<std::string> DeadToothProblems(const DeadToothConfig& config, const std::vector<StageConfig>& stages);
