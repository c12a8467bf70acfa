// Design data that loads but could not be played is named at load, one line per problem; the shipped
// data has none.
#include "ShippedContent.h"
#include "content/DesignDataChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = ToothIssueDefinition;
using ShippedDesignData = ShippedContent;

TEST_F(ShippedDesignData, HasNothingUnplayable) { EXPECT_EQ(DesignDataProblems(*assets), std::vector<std::string>{}); }

struct BrokenCase {
    const char* name;
    std::function<void(GameAssets&)> breakIt;
    std::string line;
};

class BrokenDesignData : public ShippedContent, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDesignData, IsNamedWithItsFileAndField) {
    GetParam().breakIt(*assets);
    const auto lines = DesignDataProblems(*assets);
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().line});
}

// A stage with only one kind asked for, on one jaw.
StageConfig OnlyPlaque() {
    StageConfig s;
    s.topPlagueMin = 2;
    s.topPlagueMax = 4;
    return s;
}

const BrokenCase kBroken[] = {
    {"EmptyStageList", [](GameAssets& a) { a.stages_control.clear(); },
     "stages_control.json: the list is empty: there is no stage to play"},
    {"StageAskingForNothing", [](GameAssets& a) { a.stages_control = {StageConfig{}}; },
     "stages_control.json: [0]: asks for no issue on any tooth, so it could never be won"},
    {"PlacedNone",
     [](GameAssets& a) {
         a.stages_control = {OnlyPlaque()};
         a.stages_control[0].teethIssues = {{11, Kind::None, ""}};
     },
     "stages_control.json: [0].teethIssues[0].issue: None is no issue to treat"},
    {"NegativeCount",
     [](GameAssets& a) {
         a.stages_control = {OnlyPlaque()};
         a.stages_control[0].botCariesMin = -1;
     },
     "stages_control.json: [0].botCariesMin: -1 is not a number of teeth in a jaw (0-16)"},
    {"MoreThanAJaw",
     [](GameAssets& a) {
         a.stages_control = {OnlyPlaque()};
         a.stages_control[0].topPlagueMax = 17;
     },
     "stages_control.json: [0].topPlagueMax: 17 is not a number of teeth in a jaw (0-16)"},
    {"ShareAboveOne",
     [](GameAssets& a) {
         a.stages_control = {OnlyPlaque()};
         a.stages_control[0].topPlaqueAmount = 1.5f;
     },
     "stages_control.json: [0].topPlaqueAmount: must be a share from 0 to 1, got 1.500000"},
    {"NegativeStress",
     [](GameAssets& a) {
         a.stages_control = {OnlyPlaque()};
         a.stages_control[0].stress = -2.0f;
     },
     "stages_control.json: [0].stress: must not be negative, got -2.000000"},
    {"EmptyClientList", [](GameAssets& a) { a.clients_more.clear(); },
     "clients/clients_more.json: the list is empty: no client could sit in the chair"},
    {"OrderWithoutLeadingNone",
     [](GameAssets& a) { a.teeth.issuesOrder.erase(a.teeth.issuesOrder.begin()); },
     "teeth/config.json: issuesOrder: must start with None"},
    {"OrderLackingAUsedKind",
     [](GameAssets& a) {
         a.stages_control = {OnlyPlaque()};
         std::erase(a.teeth.issuesOrder, Kind::Plaque);
     },
     "teeth/config.json: issuesOrder: lacks Plaque, which stages ask for"},
    {"OrderLackingDeadTeethDrawnAtRandom",
     [](GameAssets& a) {
         // Placed, a Decay plays as plaque; drawn at random it is a dead tooth, which the order must have.
         StageConfig s = OnlyPlaque();
         s.botDecayedMin = 1;
         s.botDecayedMax = 2;
         a.stages_control = {s};
         std::erase(a.teeth.issuesOrder, Kind::Decay);
     },
     "teeth/config.json: issuesOrder: lacks Decay, which stages ask for"},
    {"StressLimitReachedAtOnce", [](GameAssets& a) { a.stress.stressLimit = 0.0f; },
     "stress/config.json: stressLimit: must be above 0, got 0.000000"},
    {"NegativeIncome", [](GameAssets& a) { a.gold.cariesRemovedIncome = -3; },
     "gold.json: cariesRemovedIncome: must not be negative, got -3"},
    {"PlaqueOffAtNoTouch",
     [](GameAssets& a) {
         a.plaque.fragmentHealthPointsMin = 0.0f;
         a.plaque.fragmentHealthPointsMax = 0.2f;
     },
     "plaque/config.json: fragmentHealthPointsMin and fragmentHealthPointsMax: need 0 < min <= max, got 0.000000 "
     "and 0.200000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDesignData, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
