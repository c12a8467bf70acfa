#pragma once

#include <string>
#include <vector>

#include "game/core/StageConfig.h"
#include "game/economy/SkinsConfig.h"
#include "game/issues/engraving/EngravingConfig.h"

class TemplateRegistry;

// Engraving data that would leave a tooth without a pattern to follow, a pattern that can never be
// scored, or a gem skin that sets nothing: one line each, naming the file and the field.
std::vector<std::string> CheckEngravings(const EngravingConfig& engraving, const std::vector<StageConfig>& stages,
                                         const std::vector<const SkinsConfig*>& skins,
                                         const TemplateRegistry& templates);
