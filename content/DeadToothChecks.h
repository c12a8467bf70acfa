#pragma once

#include <string>
#include <vector>

#include "game/issues/dead_tooth/DeadToothConfig.h"

// Design data that would hold a stage with dead teeth for good: a pulling or swap speed that never gets
// there. One line each, naming the file and the field. (The number of dead teeth a stage asks for is
// checked with every kind's: DesignDataChecks.)
std::vector<std::string> DeadToothProblems(const DeadToothConfig& config);
