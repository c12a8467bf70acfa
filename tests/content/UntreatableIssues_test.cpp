// Stages that ask for issues no teeth template can show yet: those issues are left out when the assets
// load, and a stage left with nothing to treat gets a little plaque, so that every stage can end.
#include "content/UntreatableIssues.h"

#include <gtest/gtest.h>

#include "content/templates/TemplateRegistry.h"

namespace {

using Kind = ToothIssueDefinition;

class UntreatableIssues : public ::testing::Test {
protected:
    std::vector<MaterialDefinition> materials;
    TemplateRegistry templates{materials};  // the shipped views: no golden grills or engravings yet
};

StageConfig Stage(std::vector<ToothIssue> placed, int topPlaque = 0, int topGrills = 0) {
    StageConfig s;
    s.teethIssues = std::move(placed);
    s.topPlagueMin = topPlaque;
    s.topPlagueMax = topPlaque + 1;
    s.topGoldenGrillsMin = topGrills;
    s.topGoldenGrillsdMax = topGrills + 1;
    return s;
}

TEST_F(UntreatableIssues, StagesKeepWhatCanBeTreatedAndLoseTheRest) {
    std::vector<StageConfig> stages = {
        Stage({{11, Kind::Plaque, ""}}, 2),                     // plaque only: as it was
        Stage({{16, Kind::GoldenGrill, ""}, {11, Kind::Plaque, ""}}, 1),  // a grill left out, the plaque kept
        Stage({}, 3, 2),                                    // random grills left out, random plaque kept
    };
    const std::vector<std::string> lines = LeaveOutUntreatableIssues(stages, templates);

    ASSERT_EQ(stages[0].teethIssues.size(), 1u);
    EXPECT_EQ(stages[0].topPlagueMin, 2);
    ASSERT_EQ(stages[1].teethIssues.size(), 1u);
    EXPECT_EQ(stages[1].teethIssues[0].issue, Kind::Plaque);
    EXPECT_EQ(stages[2].topGoldenGrillsMin, 0);
    EXPECT_EQ(stages[2].topGoldenGrillsdMax, 0);
    EXPECT_EQ(stages[2].topPlagueMin, 3);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "GoldenGrill: no teeth template can show it yet; left out of stages_control 1, 2"});
}

TEST_F(UntreatableIssues, AStageLeftWithNothingGetsPlaqueInstead) {
    std::vector<StageConfig> stages = {Stage({{13, Kind::Destruction, ""}, {23, Kind::Destruction, ""}}, 0, 1)};
    stages.push_back(StageConfig{});  // asked for nothing in the first place: left alone
    const std::vector<std::string> lines = LeaveOutUntreatableIssues(stages, templates);

    EXPECT_TRUE(stages[0].teethIssues.empty());
    EXPECT_EQ(stages[0].topGoldenGrillsdMax, 0);
    EXPECT_GT(stages[0].topPlagueMax, stages[0].topPlagueMin);
    EXPECT_GT(stages[0].botPlagueMax, stages[0].botPlagueMin);
    EXPECT_GE(stages[0].topPlagueMin, 1);
    EXPECT_EQ(stages[1].topPlagueMax, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "GoldenGrill: no teeth template can show it yet; left out of stages_control 0",
                         "Destruction: no teeth template can show it yet; left out of stages_control 0",
                         "Plaque: stands in where nothing else was left, in stages_control 0"}));
}

TEST_F(UntreatableIssues, APlacedDeadToothStaysSinceItIsPlayedAsPlaque) {
    std::vector<StageConfig> stages = {Stage({{11, Kind::Decay, ""}, {36, Kind::Decay, ""}})};
    EXPECT_TRUE(LeaveOutUntreatableIssues(stages, templates).empty());
    ASSERT_EQ(stages[0].teethIssues.size(), 2u);
    EXPECT_EQ(stages[0].topPlagueMax, 1);  // no stand-in plaque was added
}

TEST_F(UntreatableIssues, AKindWithAViewStays) {
    templates.SetIssueViewBuilder(Kind::GoldenGrill, [](engine::Scene&, engine::Transform&, const ToothDesign&) {
        return static_cast<engine::GameObject*>(nullptr);
    });
    std::vector<StageConfig> stages = {Stage({{16, Kind::GoldenGrill, ""}}, 0, 2)};
    EXPECT_TRUE(LeaveOutUntreatableIssues(stages, templates).empty());
    EXPECT_EQ(stages[0].teethIssues.size(), 1u);
    EXPECT_EQ(stages[0].topGoldenGrillsMin, 2);
}

TEST_F(UntreatableIssues, CariesIsTreated) {
    std::vector<StageConfig> stages = {Stage({{16, Kind::Caries, ""}})};
    stages[0].botCariesMin = 1;
    stages[0].botCariesMax = 3;
    EXPECT_TRUE(LeaveOutUntreatableIssues(stages, templates).empty());
    EXPECT_EQ(stages[0].teethIssues.size(), 1u);
    EXPECT_EQ(stages[0].botCariesMax, 3);
}

TEST_F(UntreatableIssues, ARangeThatDrawsNoToothIsNotReported) {
    StageConfig s;
    s.topDecayedMin = 0;
    s.topDecayedMax = 1;  // draws from [0, 1): always none
    s.botPlagueMin = 2;
    s.botPlagueMax = 3;
    std::vector<StageConfig> stages = {s};
    EXPECT_TRUE(LeaveOutUntreatableIssues(stages, templates).empty());
    EXPECT_EQ(stages[0].topDecayedMax, 0);
}

}  // namespace
