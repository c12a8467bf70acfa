#pragma once

#include <string>
#include <vector>

#include "game/core/StageConfig.h"

class TemplateRegistry;

// A kind of tooth issue that no teeth template can show (no view is registered for it) cannot be
// treated either, so a stage asking for it would never end. Such issues are taken out of the stages:
// their entries on named teeth and their random ranges. Returns one line per stage and kind left out.
std::vector<std::string> LeaveOutUntreatableIssues(std::vector<StageConfig>& stages, const TemplateRegistry& templates);
