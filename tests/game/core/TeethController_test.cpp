// Building a stage's teeth (placed and random issues) and walking through its cleaning stages.
#include "ClientTestScene.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/TeethStartupAnimationController.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/ui/StartGameButton.h"

#include <set>

namespace {

using namespace testscene;

// Adds nothing to the scene fixture; it gives the building tests a group name of their own.
class TeethBuild : public ClientScene {};

// ---- Random issues ------------------------------------------------------------------------------

struct CountCase {
    const char* name;
    // The number of affected teeth is drawn from min up to but not including max; equal values
    // give exactly min.
    int min, max;
    bool top;
    std::set<std::size_t> allowed;  // counts that must all show up over the seeds, and nothing else
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class RandomCount : public ClientScene, public ::testing::WithParamInterface<CountCase> {};

// Rebuilds the same stage under 60 seeds and collects how many teeth of the chosen jaw got plaque.
// Set equality demands that each allowed count occurs and that no other does.
TEST_P(RandomCount, MinimumInclusiveMaximumExclusive) {
    const CountCase& c = GetParam();
    StageConfig& stage = stages[0];
    (c.top ? stage.topPlagueMin : stage.botPlagueMin) = c.min;
    (c.top ? stage.topPlagueMax : stage.botPlagueMax) = c.max;
    Launch();
    std::set<std::size_t> seen;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // Seeded before each build, so every count can be reproduced and a failure does not depend
        // on earlier builds.
        platform.random.InitState(seed);
        Spawn();
        seen.insert(Carrying(Kind::Plaque, c.top).size());
        EXPECT_TRUE(Carrying(Kind::Plaque, !c.top).empty()) << "the other jaw got plaque";
    }
    EXPECT_EQ(seen, c.allowed);
}

// A range of 2 to 4 gives 2 or 3, in either jaw. The range 3 to 3 is not treated as empty but
// gives 3, and 0 to 1 can only give 0.
INSTANTIATE_TEST_SUITE_P(Cases, RandomCount,
                         ::testing::Values(CountCase{"TwoToFourUpper", 2, 4, true, {2, 3}},
                                           CountCase{"ThreeToThreeUpper", 3, 3, true, {3}},
                                           CountCase{"TwoToFourLower", 2, 4, false, {2, 3}},
                                           CountCase{"ZeroToOnePlacesNothing", 0, 1, true, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With every upper tooth taken by placed issues, a random upper kind draws 19 times, finds only
// lower teeth and gives up; the lower jaw's random issues still come after it.
TEST_F(TeethBuild, RandomIssueGivesUpAfterNineteenDrawsWhenItsJawIsFull) {
    auto& stage = stages[0];
    // Ids below 30 are the upper jaw, so after this loop all sixteen upper teeth hold plaque.
    for (int id : AdultIds())
        if (id < 30) stage.teethIssues.push_back({id, Kind::Plaque, ""});
    // A range of 2 to 3 leaves 2 as the only count, so the lower jaw must end up with exactly two
    // caries.
    stage.botCariesMin = 2;
    stage.botCariesMax = 3;
    Launch();

    // The same build without the upper random kind tells how many draws that kind took.
    auto drawsAfterBuild = [&](int topCariesMax) {
        // An argument of 2 gives the range 1 to 2, so exactly one upper caries is wanted. An
        // argument of 0 switches the kind off.
        stage.topCariesMin = topCariesMax > 0 ? 1 : 0;
        stage.topCariesMax = topCariesMax;
        // Both builds start from the same seed, so their random sequences match number for number
        // and can be compared by position.
        platform.random.InitState(5);
        Spawn();
        // The numbers that follow a build show how far it advanced the generator.
        std::vector<std::uint32_t> next;
        for (int i = 0; i < 40; ++i) next.push_back(platform.random.NextUInt());
        return next;
    };
    const auto without = drawsAfterBuild(0);
    EXPECT_TRUE(Carrying(Kind::Caries, true).empty());
    const auto with = drawsAfterBuild(2);  // the count itself takes one draw
    EXPECT_TRUE(Carrying(Kind::Caries, true).empty());
    EXPECT_EQ(Carrying(Kind::Caries, false).size(), 2u);
    // One draw for the count plus nineteen failed attempts to find a tooth make 20.
    constexpr std::size_t kDraws = 1 + TeethController::kMaxRandomDraws;
    // The first 20 numbers after the longer build must equal numbers 20 to 39 after the shorter
    // one, so exactly 20 extra draws were used. The lower caries cost the same in both builds, as
    // every free tooth is a lower one. The sample of 40 just covers this; a higher draw limit
    // needs a longer sample.
    EXPECT_EQ(std::vector<std::uint32_t>(with.begin(), with.begin() + 20),
              std::vector<std::uint32_t>(without.begin() + kDraws, without.begin() + kDraws + 20));
}

// ---- Placed issues ------------------------------------------------------------------------------

TEST_F(TeethBuild, PlacedIssuesComeInCleaningOrderAndRandomOnesNeverStackOnThem) {
    auto& stage = stages[0];
    // Tooth 11 lists caries before plaque on purpose, to show that the cleaning order decides and
    // not the list order. No tooth has the id 99, so that entry has no effect.
    stage.teethIssues = {
        {11, Kind::Caries, "c"}, {11, Kind::Plaque, "p"}, {99, Kind::Plaque, ""}, {12, Kind::Engravings, "star"}};
    stage.topPlagueMin = stage.topPlagueMax = 16;  // more than the free upper teeth
    // Upper teeth only, so the random plaque can run out of teeth but never miss its jaw.
    std::vector<int> upper = AdultIds();
    // AdultIds lists the upper jaw first, so the first sixteen ids are the upper teeth.
    upper.resize(16);
    library.templates["teeth"] = TeethTemplate(upper);
    Launch();
    Spawn();
    EXPECT_EQ(ToothById(11)->currentIssues(), (std::vector<Kind>{Kind::Plaque, Kind::Caries}));
    EXPECT_EQ(ToothById(11)->GetArgsForIssue(Kind::Caries), "c");
    // 12's kind is not in the order, so it is dropped and 12 takes a random plaque like the others.
    EXPECT_EQ(ToothById(12)->currentIssues(), (std::vector<Kind>{Kind::Plaque}));
    // Fifteen teeth are free of placed issues and take a random plaque each; with the placed one
    // on tooth 11 that makes 16. Tooth 11 does not get a second plaque.
    EXPECT_EQ(Carrying(Kind::Plaque, true).size(), 16u);
    // Each kind is listed once, however many teeth carry it, and in cleaning order.
    EXPECT_EQ(teeth->issuesOnLevel(), (std::vector<Kind>{Kind::Plaque, Kind::Caries}));
    EXPECT_EQ(log.Only("DefinedLevelIssues"), (std::vector<std::string>{"DefinedLevelIssues Plaque Caries"}));
}

TEST_F(TeethBuild, DisabledTeethAreShapedButNeverTakePart) {
    // One disabled tooth in each jaw; both are part of the template below.
    teethConfig.gldDisabledTeeth = {11, 41};
    teethConfig.maxDisplacementY = 1.0f;
    // The upper jaw and two lower teeth: the random plaque fills the upper jaw before it gives up.
    std::vector<int> ids = AdultIds();
    ids.resize(16);
    ids.insert(ids.end(), {41, 42});
    library.templates["teeth"] = TeethTemplate(ids);
    auto& stage = stages[0];
    stage.teethDistortion = 1.0f;
    // Placed on a disabled tooth, so it must be dropped.
    stage.teethIssues = {{11, Kind::Plaque, ""}};
    stage.topPlagueMin = stage.topPlagueMax = 20;
    Launch();
    Spawn();
    // The template has 16 + 2 = 18 teeth, and the two disabled ones are left out of the
    // controller's list.
    EXPECT_EQ(teeth->teeth().size(), 16u);
    EXPECT_EQ(ToothById(11), nullptr);
    // Twenty were asked for, but the upper jaw has only 16 - 1 = 15 teeth that take part.
    EXPECT_EQ(Carrying(Kind::Plaque, true).size(), 15u);
    // Walks the spawned objects and not teeth(), because disabled teeth are absent from that list.
    // They still have to be set up, or they would stand out from their shaped neighbours.
    for (Tooth* t : teeth->spawnedTeeth()->gameObject().GetComponentsInChildren<Tooth>(true)) {
        EXPECT_TRUE(t->isSetUp()) << t->toothId;
        if (t->toothId == 11 || t->toothId == 41) {
            EXPECT_TRUE(t->currentIssues().empty());
        }
    }
}

TEST_F(TeethBuild, TeethHangOnTheFacePivotsAndTheNextSpawnReplacesThem) {
    Launch();
    Spawn();
    Teeth* first = teeth->spawnedTeeth();
    // Stops the test here on null, since the next lines dereference the pointer.
    ASSERT_NE(first, nullptr);
    Face* face = faces->currentFace();
    EXPECT_EQ(first->topLeft->parent(), face->topTeethPivot);
    EXPECT_EQ(first->botRight->parent(), face->botTeethPivot);
    EXPECT_EQ(first->botLeft->localPosition(), glm::vec3(0.2f, 0.0f, 0.0f));  // local pose kept
    Spawn();
    EXPECT_NE(teeth->spawnedTeeth(), first);
    EXPECT_TRUE(first->gameObject().destroyed());
    // Still 32 and not 64: the second spawn replaces the list instead of adding to it.
    EXPECT_EQ(teeth->teeth().size(), 32u);
}

// ---- Cleaning stages ----------------------------------------------------------------------------

class CleaningStages : public ClientScene {
protected:
    // Plays a stage up to its first cleaning stage. The log is cleared between Spawn and Start, so
    // building events are gone but the first CleaningStageChanged is kept. Changes to teethConfig
    // or other stage fields must be made before this call, because it already builds the teeth.
    void Place(std::vector<ToothIssue> issues) {
        stages[0].teethIssues = std::move(issues);
        Launch();
        Spawn();
        log.lines.clear();
        Start();
    }
    // Puts all AllTeethFixed lines after the CleaningStageChanged lines, whatever order they were
    // raised in. A test that cares about the order between the two must read log.lines itself.
    std::vector<std::string> Changes() const {
        auto lines = log.Only("CleaningStageChanged");
        for (const auto& l : log.Only("AllTeethFixed")) lines.push_back(l);
        return lines;
    }
};

TEST_F(CleaningStages, KindsNoToothCarriesArePassedOverSilently) {
    Place({{11, Kind::Caries, ""}, {21, Kind::Caries, ""}});
    EXPECT_EQ(log.Only("ReadyToClean"),
              (std::vector<std::string>{"ReadyToClean Tooth_11 Caries", "ReadyToClean Tooth_21 Caries"}));
    // The line reads new kind, previous kind, number of teeth. Plaque comes before caries in the
    // order, but with no carrier it causes no event.
    EXPECT_EQ(Changes(), (std::vector<std::string>{"CleaningStageChanged Caries None 2"}));
    ToothById(11)->MarkIssueAsFixed(Kind::Caries);
    EXPECT_EQ(Changes().size(), 1u) << "a ready tooth still carries caries";
    log.lines.clear();
    ToothById(21)->MarkIssueAsFixed(Kind::Caries);
    // The stage is over before the tooth reports itself fixed.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"IssueFixed Tooth_21 Caries", "CleaningStageChanged None Caries 0",
                                                   "AllTeethFixed", "ToothFixed Tooth_21"}));
    EXPECT_EQ(teeth->currentCleaningStage(), Kind::None);
}

TEST_F(CleaningStages, NextCarriedKindIsAnnouncedWithItsCount) {
    // The count spans both jaws: plaque on 11 and 31 makes 2, decay on 12, 13 and 32 makes 3.
    Place({{11, Kind::Plaque, ""},
           {31, Kind::Plaque, ""},
           {12, Kind::Decay, ""},
           {13, Kind::Decay, ""},
           {32, Kind::Decay, ""}});
    FixAll(Kind::Plaque);
    EXPECT_EQ(Changes(),
              (std::vector<std::string>{"CleaningStageChanged Plaque None 2", "CleaningStageChanged Decay Plaque 3"}));
    FixAll(Kind::Decay);
    EXPECT_EQ(Changes().back(), "AllTeethFixed");
    EXPECT_EQ(log.Only("CleaningStageChanged").back(), "CleaningStageChanged None Decay 0");
}

TEST_F(CleaningStages, ToothWithTwoIssuesCountsInBothStages) {
    // Tooth 11 is counted for plaque together with 12, and again for caries on its own, giving
    // counts of 2 and 1.
    Place({{11, Kind::Caries, ""}, {11, Kind::Plaque, ""}, {12, Kind::Plaque, ""}});
    ToothById(11)->MarkIssueAsFixed(Kind::Plaque);
    EXPECT_EQ(Changes().size(), 1u) << "tooth 12 is still ready with plaque";
    ToothById(12)->MarkIssueAsFixed(Kind::Plaque);
    EXPECT_EQ(Changes(),
              (std::vector<std::string>{"CleaningStageChanged Plaque None 2", "CleaningStageChanged Caries Plaque 1"}));
    EXPECT_EQ(log.Only("ReadyToClean").back(), "ReadyToClean Tooth_11 Caries");
    // Tooth 11 lost its readiness with the plaque fix and gets it back when the caries stage
    // begins.
    EXPECT_TRUE(ToothById(11)->IsReadyToClean());
}

// Caries is still waiting when the skip comes, yet the walk jumps straight to None. No
// AllTeethFixed follows; StagesController handles the skip event itself, so a win here would
// finish the stage a second time.
TEST_F(CleaningStages, SkipAnnouncesNoneWithoutWinning) {
    Place({{11, Kind::Plaque, ""}, {12, Kind::Caries, ""}});
    SkipLevelButtonDebug::SkipLevelRequested.Raise();
    EXPECT_EQ(Changes(),
              (std::vector<std::string>{"CleaningStageChanged Plaque None 1", "CleaningStageChanged None Plaque 0"}));
    EXPECT_EQ(teeth->currentCleaningStage(), Kind::None);
}

TEST_F(CleaningStages, StageWithoutIssuesAnnouncesNoneAndNeverEnds) {
    // Nothing was cleaned, so there is no AllTeethFixed and an empty stage is not won by itself.
    Place({});
    EXPECT_EQ(Changes(), (std::vector<std::string>{"CleaningStageChanged None None 0"}));
}

// A kind missing from the order is placed at random but never announced, and the stage ends
// after the last listed kind.
TEST_F(CleaningStages, UnlistedRandomKindDoesNotHoldTheStageBack) {
    // A range of 1 to 2 gives exactly one grill. Set before Place, which builds the teeth.
    stages[0].topGoldenGrillsMin = 1;
    stages[0].topGoldenGrillsdMax = 2;
    Place({{31, Kind::Plaque, ""}});
    EXPECT_EQ(Carrying(Kind::GoldenGrill, true).size(), 1u);
    FixAll(Kind::Plaque);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"CleaningStageChanged Plaque None 1",
                                                   "CleaningStageChanged None Plaque 0", "AllTeethFixed"}));
}

// An order without its leading None still comes to an end instead of turning round for ever.
TEST_F(CleaningStages, OrderWithoutNoneStillEnds) {
    teethConfig.issuesOrder = {Kind::Plaque, Kind::Caries};
    // Has to exist before Place, because the message is logged while that call runs.
    engine::LogCapture capture;
    Place({{11, Kind::Caries, ""}});
    EXPECT_TRUE(capture.Contains(
        "TeethController:: issuesOrder of teeth must start with None; the stages cannot end by themselves"));
    FixAll(Kind::Caries);
    EXPECT_EQ(Changes().back(), "AllTeethFixed");
}

TEST_F(CleaningStages, AllTeethFixedWinsTheStage) {
    stages[0].teethIssues = {{11, Kind::Plaque, ""}};
    std::vector<std::string> finished;
    // Collects through a pointer to the vector outside, so the results can still be read after the
    // listener is detached.
    struct Finish {
        std::vector<std::string>* out;
        void On(int stage, bool success, bool skipped) {
            out->push_back(std::to_string(stage) + (success ? " won" : " lost") + (skipped ? " skipped" : ""));
        }
    } finish{&finished};
    StagesController::StageFinished.Subscribe(&finish, &Finish::On);
    // Here the stage flow runs too: it is started through the button's event instead of the
    // fixture's Spawn and Start, and it reports and stores the win.
    Launch(true);
    StartGameButton::RequestGameStart.Raise();
    FixAll(Kind::Plaque);
    StagesController::StageFinished.Unsubscribe(&finish, &Finish::On);
    EXPECT_EQ(finished, (std::vector<std::string>{"0 won"}));
    EXPECT_EQ(prefs.GetInt("Stage", 0), 1);
}

// ---- Entrance movement --------------------------------------------------------------------------

TEST_F(TeethBuild, EntranceLiftsTheCarrierByMoveAmountAlongItsParentsUp) {
    TeethStartupAnimationController* lift = nullptr;
    // Runs while Launch builds the scene, so lift is null until then.
    addToScene = [&lift](engine::Scene& s) {
        engine::GameObject& carrier = s.CreateObject("Client");
        carrier.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        lift = &carrier.AddComponent<TeethStartupAnimationController>();
        lift->moveAmount = 2.0f;
    };
    Launch();
    struct Case {
        float value, y;
    };
    // The height is 2 + 2 * value with the value held between 0 and 1: 0.25 gives 2.5, 1.5 gives 4
    // and -1 gives 2. It is measured from the starting position each time, so repeated events do
    // not add up.
    for (const Case& c : {Case{1.0f, 4.0f}, Case{0.25f, 2.5f}, Case{0.0f, 2.0f}, Case{1.5f, 4.0f}, Case{-1.0f, 2.0f}}) {
        StagesController::StageStartupAnimation.Raise(c.value);
        EXPECT_EQ(lift->transform().localPosition(), glm::vec3(1.0f, c.y, 3.0f)) << c.value;
    }
}

}  // namespace
