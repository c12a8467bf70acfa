/*
 * Counts a stage's tasks in two passes, one over the listed teeth and one over the random
 * minimums, and adds the two results without merging kinds between them.
 */
#include "game/tasks/TaskCount.h"

#include <array>

#include "game/core/StageConfig.h"

int CountTasks(const StageConfig& stage) {
    std::array<bool, kToothIssueKinds> placed{};
    for (const ToothIssue& issue : stage.teethIssues) {
        const auto index = static_cast<std::size_t>(PlacedIssueKind(issue.issue));
        // A kind whose value falls outside the flags is skipped; a negative one becomes huge in
        // the cast and is skipped too.
        if (index < placed.size()) placed[index] = true;
    }
    int count = 0;
    for (bool kind : placed) count += kind ? 1 : 0;
    const bool randomKinds[] = {
        stage.topPlagueMin > 0 || stage.botPlagueMin > 0,
        stage.topCariesMin > 0 || stage.botCariesMin > 0,
        stage.topDecayedMin > 0 || stage.botDecayedMin > 0,
        stage.topGoldenGrillsMin > 0 || stage.botGoldenGrillsMin > 0,
    };
    for (bool kind : randomKinds) count += kind ? 1 : 0;
    return count;
}
