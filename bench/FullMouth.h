#pragma once

#include "game/core/StageConfig.h"

// A shipped stage rewritten for measuring: plaque on `teeth` teeth (half in each jaw), nothing placed
// on named teeth, no stress (so the stage lasts as long as the measurement), the usual tooth shapes.
inline void PlaqueOnEveryTooth(StageConfig& stage, int teeth) {
    stage.teethIssues.clear();
    stage.topPlagueMin = stage.botPlagueMin = teeth / 2;
    stage.topPlagueMax = stage.botPlagueMax = teeth / 2 + 1;
    stage.stress = 0.0f;
    stage.teethDistortion = 0.2f;
}

// The same with a brace to place on every tooth and nothing else to treat.
inline void BracesOnEveryTooth(StageConfig& stage) {
    PlaqueOnEveryTooth(stage, 0);
    stage.topPlagueMin = stage.botPlagueMin = stage.topPlagueMax = stage.botPlagueMax = 0;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int place = 1; place <= 8; ++place)
            stage.teethIssues.push_back({quadrant * 10 + place, ToothIssueDefinition::Braces, ""});
}
