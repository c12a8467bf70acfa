// Stages that ask for issues no teeth template can show yet: those issues are left out when the assets
// load, and a stage left with nothing to treat gets a little plaque, so that every stage can end.
#include "content/UntreatableIssues.h"

#include <gtest/gtest.h>

#include "content/templates/TemplateRegistry.h"

namespace {

using Kind = ToothIssueDefinition;

// The shipped views, but as if dead teeth and engravings had none (yet): the cases below use them as the
// kinds that cannot be shown, whichever kinds the game ships.
class UntreatableIssues : public ::testing::Test {
protected:
    std::vector<MaterialDefinition> materials;
    TemplateRegistry templates{materials};
    void SetUp() override {
        templates.SetIssueViewBuilder(Kind::Decay, {});
        templates.SetIssueViewBuilder(Kind::Engravings, {});
    }
};

StageConfig Stage(std::vector<ToothIssue> placed, int topPlaque = 0, int topDead = 0) {
    StageConfig s;
    s.teethIssues = std::move(placed);
    s.topPlagueMin = topPlaque;
    s.topPlagueMax = topPlaque + 1;
    s.topDecayedMin = topDead;
    s.topDecayedMax = topDead + 1;
    return s;
}

TEST_F(UntreatableIssues, StagesKeepWhatCanBeTreatedAndLoseTheRest) {
    std::vector<StageConfig> stages = {
        Stage({{11, Kind::Plaque, ""}}, 2),                              // plaque only: as it was
        Stage({{16, Kind::Engravings, ""}, {11, Kind::Plaque, ""}}, 1),  // an engraving left out, the plaque kept
        Stage({}, 3, 2),  // random dead teeth left out, random plaque kept
    };
    const std::vector<std::string> lines = LeaveOutUntreatableIssues(stages, templates);

    ASSERT_EQ(stages[0].teethIssues.size(), 1u);
    EXPECT_EQ(stages[0].topPlagueMin, 2);
    ASSERT_EQ(stages[1].teethIssues.size(), 1u);
    EXPECT_EQ(stages[1].teethIssues[0].issue, Kind::Plaque);
    EXPECT_EQ(stages[2].topDecayedMin, 0);
    EXPECT_EQ(stages[2].topDecayedMax, 0);
    EXPECT_EQ(stages[2].topPlagueMin, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Decay: no teeth template can show it yet; left out of stages_control 2",
                         "Engravings: no teeth template can show it yet; left out of stages_control 1"}));
}

TEST_F(UntreatableIssues, AStageLeftWithNothingGetsPlaqueInstead) {
    std::vector<StageConfig> stages = {Stage({{13, Kind::Engravings, ""}, {23, Kind::Engravings, ""}}, 0, 1)};
    stages.push_back(StageConfig{});  // asked for nothing in the first place: left alone
    const std::vector<std::string> lines = LeaveOutUntreatableIssues(stages, templates);

    EXPECT_TRUE(stages[0].teethIssues.empty());
    EXPECT_EQ(stages[0].topDecayedMax, 0);
    EXPECT_GT(stages[0].topPlagueMax, stages[0].topPlagueMin);
    EXPECT_GT(stages[0].botPlagueMax, stages[0].botPlagueMin);
    EXPECT_GE(stages[0].topPlagueMin, 1);
    EXPECT_EQ(stages[1].topPlagueMax, 0);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Decay: no teeth template can show it yet; left out of stages_control 0",
                                        "Engravings: no teeth template can show it yet; left out of stages_control 0",
                                        "Plaque: stands in where nothing else was left, in stages_control 0"}));
}

TEST_F(UntreatableIssues, APlacedDeadToothStaysSinceItIsPlayedAsPlaque) {
    std::vector<StageConfig> stages = {Stage({{11, Kind::Decay, ""}, {36, Kind::Decay, ""}})};
    EXPECT_TRUE(LeaveOutUntreatableIssues(stages, templates).empty());
    ASSERT_EQ(stages[0].teethIssues.size(), 2u);
    EXPECT_EQ(stages[0].topPlagueMax, 1);  // no stand-in plaque was added
}

TEST_F(UntreatableIssues, AKindWithAViewStays) {
    templates.SetIssueViewBuilder(Kind::Engravings, [](engine::Scene&, engine::Transform&, const ToothDesign&) {
        return static_cast<engine::GameObject*>(nullptr);
    });
    std::vector<StageConfig> stages = {Stage({{16, Kind::Engravings, ""}})};
    EXPECT_TRUE(LeaveOutUntreatableIssues(stages, templates).empty());
    EXPECT_EQ(stages[0].teethIssues.size(), 1u);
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

// With the shipped views every kind a stage can ask for at random is kept, ranges and placed entries alike.
TEST(ShippedViews, KeepEveryRandomKind) {
    std::vector<MaterialDefinition> materials;
    const TemplateRegistry shipped{materials};
    for (const Kind kind : {Kind::Plaque, Kind::Caries, Kind::Decay, Kind::GoldenGrill}) {
        StageConfig s;
        s.teethIssues = {{16, kind, ""}};
        for (std::size_t b = 0; b < 4; ++b) *s.RandomRanges(kind)[b] = b % 2 ? 3 : 1;
        std::vector<StageConfig> stages = {s};
        EXPECT_TRUE(LeaveOutUntreatableIssues(stages, shipped).empty()) << engine::EnumToString(kind);
        EXPECT_EQ(stages[0].teethIssues.size(), 1u) << engine::EnumToString(kind);
        EXPECT_TRUE(stages[0].AsksAtRandom(kind)) << engine::EnumToString(kind);
        if (kind != Kind::Plaque) {
            EXPECT_EQ(stages[0].topPlagueMax, 0) << "no stand-in plaque";
        }
    }
}

}  // namespace
