/*
 * Runs CountTasks over a table of stage designs and compares each result with the number of tasks
 * expected. A case edits a default StageConfig through its design function, either placing issues
 * on single teeth or setting the minimums and maximums for random ones, and the one parameterised
 * body does the rest. The name of a case also becomes part of the test's name, so it must be
 * unique and hold only letters, digits and underscores.
 */
#include "game/tasks/TaskCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/core/StageConfig.h"

namespace {

using Kind = ToothIssueDefinition;

struct CountCase {
    const char* name;
    std::function<void(StageConfig&)> design;
    int tasks;
};
// GoogleTest finds this through the argument's namespace; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class TaskCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(TaskCount, CountsPlacedKindsAndRandomKindsWithAMinimum) {
    StageConfig stage;
    GetParam().design(stage);
    EXPECT_EQ(CountTasks(stage), GetParam().tasks);
}

void Place(StageConfig& s, int tooth, Kind kind) { s.teethIssues.push_back(ToothIssue{tooth, kind, ""}); }

INSTANTIATE_TEST_SUITE_P(Cases, TaskCount,
                         ::testing::Values(CountCase{"NothingToDo", [](StageConfig&) {}, 0},
                                           CountCase{"TwoCariesAndRandomPlaque",
                                                     [](StageConfig& s) {
                                                         // Two teeth with the same kind make one task, and
                                                         // the minimum of 1 for random plaque adds another: 1
                                                         // + 1 = 2.
                                                         Place(s, 11, Kind::Caries);
                                                         Place(s, 12, Kind::Caries);
                                                         s.topPlagueMin = 1;
                                                     },
                                                     2},
                                           CountCase{"RandomKindWithoutAMinimumIsNotCounted",
                                                     [](StageConfig& s) {
                                                         Place(s, 11, Kind::Caries);
                                                         Place(s, 12, Kind::Caries);
                                                         // Only the maximum is raised, so the stage may roll
                                                         // no plaque at all; the placed caries remain the
                                                         // single task.
                                                         s.topPlagueMax = 3;
                                                     },
                                                     1},
                                           CountCase{"PlacedDecayCountsAsPlaque",
                                                     [](StageConfig& s) {
                                                         // Decay and plaque share one task, so two different
                                                         // placed kinds on two teeth still give 1.
                                                         Place(s, 11, Kind::Decay);
                                                         Place(s, 31, Kind::Plaque);
                                                     },
                                                     1},
                                           CountCase{"PlacedAndRandomOfOneKindCountTwice",
                                                     [](StageConfig& s) {
                                                         Place(s, 11, Kind::GoldenGrill);
                                                         // Placed and random issues are counted apart and not
                                                         // merged by kind: 1 placed + 1 random = 2.
                                                         s.botGoldenGrillsMin = 1;
                                                     },
                                                     2},
                                           CountCase{"EveryRandomKindByEitherJaw",
                                                     [](StageConfig& s) {
                                                         // A minimum in one jaw is enough, and its size does
                                                         // not matter: the 2 for caries is still one task.
                                                         // Four random kinds and two placed ones give 6.
                                                         s.botPlagueMin = 1;
                                                         s.topCariesMin = 2;
                                                         s.botDecayedMin = 1;
                                                         s.topGoldenGrillsMin = 1;
                                                         Place(s, 21, Kind::Braces);
                                                         Place(s, 22, Kind::Engravings);
                                                     },
                                                     6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
