// Design data that loads but could not be played is named at load, one line per problem; the shipped
// data has none.
#include "ShippedContent.h"
#include "content/DesignDataChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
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

// How far a stage may shape its teeth at random. With the shipped teeth and tools the deepest crowns
// (the first molars, 0.4 deep) go first: their front already lies at the far end of the drill's reach
// (the tip 1.5 from the arch's centre, reaching 0.15 beyond it, plus its working radius 0.075), and it
// moves out by 0.04 d and grows by 0.15 d * 0.2, so at d = 0.075 / 0.07 = 1.07 it may leave the drill's
// reach. An incisor (0.2 deep, its front 0.1 nearer) goes at d = 0.175 / 0.055 = 3.18; the sharpener,
// of working radius 0.03, reaches it up to d = 0.13 / 0.055 = 2.36. Only the teeth the stage may treat
// count.
struct DistortionCase {
    const char* name;
    float distortion;
    std::function<void(StageConfig&)> shape;       // what the stage asks for, besides plaque on the upper jaw
    std::string line;                              // empty: accepted
    std::function<void(TeethConfig&)> teeth = {};  // the shaping, when not the shipped one
    friend void PrintTo(const DistortionCase& c, std::ostream* os) { *os << c.name; }
};

class TeethDistortion : public ShippedContent, public ::testing::WithParamInterface<DistortionCase> {};

TEST_P(TeethDistortion, IsRefusedOnlyWhenAToothCanLeaveItsToolsReach) {
    StageConfig s;
    s.topPlagueMin = 2;
    s.topPlagueMax = 4;
    s.teethDistortion = GetParam().distortion;
    if (GetParam().shape) GetParam().shape(s);
    if (GetParam().teeth) GetParam().teeth(assets->teeth);
    assets->stages_control = {s};
    const auto lines = DesignDataProblems(*assets);
    EXPECT_EQ(lines, GetParam().line.empty() ? std::vector<std::string>{} : std::vector<std::string>{GetParam().line});
}

const std::string kOutOfReach =
    " can move tooth 16 out of the Plaque tool's reach (at most 1.07 keeps every tooth in reach)";

// A stage of one issue placed on one tooth, nothing at random.
std::function<void(StageConfig&)> Placed(int id, Kind kind) {
    return [id, kind](StageConfig& s) {
        s.topPlagueMin = s.topPlagueMax = 0;
        s.teethIssues = {{id, kind, ""}};
    };
}

const DistortionCase kDistortions[] = {
    {"None", 0.0f, {}, ""},
    {"ShippedMost", 0.3f, {}, ""},
    {"Whole", 1.0f, {}, ""},
    {"JustInReach", 1.07f, {}, ""},
    {"JustOutOfReach", 1.08f, {}, "stages_control.json: [0].teethDistortion: 1.080000" + kOutOfReach},
    {"ShrinksTeethToNothing", 7.0f, {}, "stages_control.json: [0].teethDistortion: 7.000000" + kOutOfReach},
    {"Huge", 1000.0f, {}, "stages_control.json: [0].teethDistortion: 1000.000000" + kOutOfReach},
    {"Negative", -0.5f, {}, "stages_control.json: [0].teethDistortion: must not be negative, got -0.500000"},
    {"OnlyTheLowerJaw", 1.08f,
     [](StageConfig& s) {
         s.topPlagueMin = s.topPlagueMax = 0;
         s.botPlagueMin = 1;
         s.botPlagueMax = 3;
     },
     "stages_control.json: [0].teethDistortion: 1.080000 can move tooth 36 out of the Plaque tool's reach (at most "
     "1.07 keeps every tooth in reach)"},
    {"APlacedIncisorOnly", 3.0f, Placed(11, Kind::Plaque), ""},
    {"APlacedIncisorTooFar", 3.3f, Placed(11, Kind::Plaque),
     "stages_control.json: [0].teethDistortion: 3.300000 can move tooth 11 out of the Plaque tool's reach (at most "
     "3.18 keeps every tooth in reach)"},
    {"ANarrowerToolReachesLess", 2.5f, Placed(11, Kind::ShapeChange),
     "stages_control.json: [0].teethDistortion: 2.500000 can move tooth 11 out of the ShapeChange tool's reach (at "
     "most 2.36 keeps every tooth in reach)"},
    {"TeethThatOnlyTilt",
     5.0f,
     {},
     "",
     [](TeethConfig& t) {
         t.maxDisplacementX = t.maxDisplacementY = t.maxDisplacementZ = 0.0f;
         t.affectScale = false;
     }},
    {"TeethPushedFurther",
     0.9f,
     {},
     "stages_control.json: [0].teethDistortion: 0.900000 can move tooth 16 out of the Plaque tool's reach (at most "
     "0.83 keeps every tooth in reach)",
     [](TeethConfig& t) { t.maxDisplacementZ = 0.06f; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, TeethDistortion, ::testing::ValuesIn(kDistortions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
