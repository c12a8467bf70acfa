#pragma once

struct StageConfig;

// How many tasks the task row shows for a stage: one per distinct issue kind placed on named teeth, plus
// one per random kind (plaque, caries, decay, golden grill) whose upper or lower minimum is above 0.
// A placed Decay counts as Plaque, as the stage flow turns placed Decay into Plaque. A kind that is both
// placed and random counts twice, and a random kind with minimum 0 not at all, even when it shows up.
int CountTasks(const StageConfig& stage);
