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

// The same with caries holes in place of the plaque.
inline void CariesOnEveryTooth(StageConfig& stage, int teeth) {
    PlaqueOnEveryTooth(stage, 0);
    stage.topPlagueMax = stage.botPlagueMax = 0;
    stage.topCariesMin = stage.botCariesMin = teeth / 2;
    stage.topCariesMax = stage.botCariesMax = teeth / 2 + 1;
}
