// Engraving: spots scored by the distance of the nearest gem, a tooth by its worst spot, the stage by
// the mean of its teeth; accept and reset acting on every engraving tooth at once.
#include <glm/geometric.hpp>

#include "EngravingTestScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/issues/engraving/EngravingButtonAccept.h"
#include "game/issues/engraving/EngravingButtonReset.h"
#include "game/ui/StageResultLabel.h"

namespace engraving_test {
namespace {

// Sets gems at measured offsets from a pattern's spots and follows the score upward, from the bare
// distance formula to the stage result. Load builds the teeth, and Ready must come before a spot
// or pattern is touched, because the pattern is only spawned then. Each placed gem is announced by
// an event that updates the spots. The accept request then makes each engraving tooth report and
// fix its issue, and leaving the stage raises the mean. The scene's log keeps those reports in
// order, which is what the accept tests compare.
struct ScoreCase {
    const char* name;
    float distance;
    float expected;  // negative: the gem does not count
};

class ScoreTable : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTable, FallsLinearlyFromThePerfectToTheMaximumDistance) {
    const ScoreCase& c = GetParam();
    // The score is 1 up to 0.1 and reaches 0 at 0.5, so at 0.3 it is (0.5 - 0.3) / 0.4 = 0.5. Past
    // the maximum only the sign is checked, so the -1 in the table is a marker and not an exact
    // result.
    const float score = GemSpot::Score(c.distance, 0.1f, 0.5f);
    if (c.expected < 0.0f)
        EXPECT_LT(score, 0.0f);
    else
        EXPECT_FLOAT_EQ(score, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreTable,
                         ::testing::Values(ScoreCase{"OnTheSpot", 0.0f, 1.0f}, ScoreCase{"WithinPerfect", 0.05f, 1.0f},
                                           ScoreCase{"AtPerfect", 0.1f, 1.0f}, ScoreCase{"Halfway", 0.3f, 0.5f},
                                           ScoreCase{"AtTheMaximum", 0.5f, 0.0f},
                                           ScoreCase{"PastTheMaximumIsIgnored", 0.6f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class Spots : public EngravingScene {};

TEST_F(Spots, APatternShowsOnlyOnceItsToothIsReadyAndReadsUprightOnBothJaws) {
    Load({{11, "tri"}, {41, "tri"}});
    EXPECT_EQ(EngravingOf(11).spawnedView(), nullptr);
    Ready();
    // Load turns upper teeth by 180 degrees about z. A pattern that simply followed its tooth
    // would have the top spot at -0.1 there, yet both jaws must give +0.1.
    for (int id : {11, 41}) {
        ASSERT_NE(EngravingOf(id).spawnedView(), nullptr) << id;
        ASSERT_EQ(PatternOf(id).definedGemSpots().size(), 3u);
        // The top spot is above the crown's middle and in front of its face, as the player sees it.
        const glm::vec3 top = SpotOf(id, 0).transform().position() - teeth.at(id)->transform().position();
        EXPECT_NEAR(top.x, 0.0f, 1e-4f) << id;
        EXPECT_NEAR(top.y, 0.1f, 1e-4f) << id;
        EXPECT_LT(top.z, -0.5f * crownSize.z) << id;
        EXPECT_TRUE(SpotOf(id, 0).placeholderSprite()->enabled());
    }
}

TEST_F(Spots, AGemCountsForEverySpotInReachWhateverToothItIsOn) {
    Load({{11, "one"}, {21, "one"}});
    Ready();
    // The two spots are 0.5 apart: a gem between them, 0.3 from the first, scores 0.5 there and 0.5 at
    // 0.2 from the second, on its neighbour's canvas.
    const glm::vec3 a = SpotOf(11, 0).transform().position(), b = SpotOf(21, 0).transform().position();
    const glm::vec3 toward = glm::normalize(b - a);
    PlaceGemNear(11, 0, toward * 0.3f);
    EXPECT_NEAR(SpotOf(11, 0).GetCurrentSpotAccuracy(), 0.5f, 1e-5f);
    // The gem hangs on tooth 11's canvas but lies 0.2 from tooth 21's spot, which scores (0.5 -
    // 0.2) / 0.4 = 0.75.
    EXPECT_NEAR(SpotOf(21, 0).GetCurrentSpotAccuracy(), 0.75f, 1e-5f);
}

TEST_F(Spots, AScoreOnlyRisesAndAPerfectGemHidesTheMarkForGood) {
    Load({{11, "one"}});
    Ready();
    GemSpot& spot = SpotOf(11, 0);
    // Scores 0.5. The next gem alone would give (0.5 - 0.45) / 0.4 = 0.125, so a spot that took
    // the latest gem instead of the best would drop.
    PlaceGemNear(11, 0, {0.3f, 0.0f, 0.0f});
    PlaceGemNear(11, 0, {0.45f, 0.0f, 0.0f});  // worse: changes nothing
    PlaceGemNear(11, 0, {0.6f, 0.0f, 0.0f});   // out of reach: ignored
    EXPECT_NEAR(spot.GetCurrentSpotAccuracy(), 0.5f, 1e-5f);
    EXPECT_TRUE(spot.placeholderSprite()->enabled());
    PlaceGemNear(11, 0, {0.0f, 0.08f, 0.0f});  // within the perfect distance
    EXPECT_FLOAT_EQ(spot.GetCurrentSpotAccuracy(), 1.0f);
    EXPECT_TRUE(spot.perfectlyPlaced());
    EXPECT_FALSE(spot.placeholderSprite()->enabled());
}

TEST_F(Spots, AToothScoresItsWorstSpotAndOneNoGemReachedMakesItZero) {
    // The closest spots of this pattern are 0.16 apart, well over the new maximum of 0.05, so no
    // gem reaches a neighbour. The scores below divide by 0.05 - 0.01 = 0.04: at 0.018 that is
    // 0.032 / 0.04 = 0.8, at 0.03 it is 0.5.
    config.gemPerfectDistance = 0.01f;  // each gem serves its own spot only
    config.gemMaximumDistance = 0.05f;
    Load({{11, "tri"}});
    Ready();
    PlaceGemNear(11, 0, {0.005f, 0.0f, 0.0f});  // 1
    PlaceGemNear(11, 1, {0.018f, 0.0f, 0.0f});  // 0.8
    // The third spot has no gem yet and counts as 0, which outweighs the 1 and the 0.8. Once it
    // has 0.5, that is the lowest of the three and becomes the tooth's score.
    EXPECT_FLOAT_EQ(PatternOf(11).GetTotalAccuracy(), 0.0f);
    PlaceGemNear(11, 2, {0.0f, 0.03f, 0.0f});  // 0.5
    EXPECT_NEAR(SpotOf(11, 1).GetCurrentSpotAccuracy(), 0.8f, 1e-5f);
    EXPECT_NEAR(PatternOf(11).GetTotalAccuracy(), 0.5f, 1e-5f);
}

class AcceptAndReset : public EngravingScene {
protected:
    StageResultLabel* label = nullptr;
    // Needs the active scene, so call it after Load.
    void AddResultLabel() {
        engine::GameObject& go = engine.activeScene()->CreateObject("StageResultLabel");
        go.AddComponent<engine::TextLabel>();
        label = &go.AddComponent<StageResultLabel>();
    }
    void EndEngravingStage() { TeethController::CleaningStageChanged.Raise(Kind::None, Kind::Engravings, 0); }
};

TEST_F(AcceptAndReset, TheStageScoresTheMeanOfItsTeethAndTheResultLineShowsIt) {
    config.gemPerfectDistance = 0.01f;
    config.gemMaximumDistance = 0.05f;
    Load({{11, "one"}, {21, "one"}});
    AddResultLabel();
    Ready();
    PlaceGemNear(11, 0, {0.0f, 0.0f, 0.0f});   // 1
    PlaceGemNear(21, 0, {0.03f, 0.0f, 0.0f});  // 0.5
    EngravingButtonAccept::EngravingAcceptRequested.Raise();
    // Each tooth reports its accuracy before its issue is fixed.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Fixed 1.00", "IssueFixed 11", "Fixed 0.50", "IssueFixed 21"}));
    // Accept alone reports no total; that waits for the stage change. The mean is then (1 + 0.5) /
    // 2 = 0.75, shown as 75%.
    EXPECT_TRUE(log.totals.empty());
    EndEngravingStage();
    ASSERT_EQ(log.totals.size(), 1u);
    EXPECT_NEAR(log.totals[0], 0.75f, 1e-6f);
    EXPECT_EQ(label->gameObject().GetComponent<engine::TextLabel>()->text(), "Accuracy: 75%");
    // The list starts empty for the next engraving stage.
    EndEngravingStage();
    // Ending the stage again with nothing collected raises no event at all, rather than a total of
    // 0.
    EXPECT_EQ(log.totals.size(), 1u);
}

TEST_F(AcceptAndReset, AcceptWithoutGemsFixesEveryEngravingToothWithZero) {
    Load({{11, "tri"}, {21, "one"}, {31, "tri"}});
    Ready();
    EngravingButtonAccept::EngravingAcceptRequested.Raise();
    // Teeth are created from a map sorted by id, and the reports are expected in that same order.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Fixed 0.00", "IssueFixed 11", "Fixed 0.00", "IssueFixed 21",
                                                   "Fixed 0.00", "IssueFixed 31"}));
    for (const auto& [id, tooth] : teeth) EXPECT_FALSE(tooth->CheckIfAffectedByIssue(Kind::Engravings)) << id;
    EXPECT_FALSE(SpotOf(11, 0).placeholderSprite()->enabled());  // the marks go with the accept
    // A second press finds nothing left to engrave.
    EngravingButtonAccept::EngravingAcceptRequested.Raise();
    // Still two lines for each of the three teeth.
    EXPECT_EQ(log.lines.size(), 6u);
}

TEST_F(AcceptAndReset, AStageWithoutEngravedTeethReportsNoAccuracy) {
    Load({{11, "one"}});
    // The tooth was never made ready or accepted, so it has contributed no accuracy to average.
    EndEngravingStage();
    EXPECT_TRUE(log.totals.empty());
}

TEST_F(AcceptAndReset, ResetTakesOffTheGemsAndScoresOfEveryEngravingTooth) {
    Load({{11, "tri"}, {21, "one"}});
    Ready();
    PlaceGemNear(11, 0, {0.0f, 0.0f, 0.0f});
    PlaceGemNear(11, 1, {0.2f, 0.0f, 0.0f});
    PlaceGemNear(21, 0, {0.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(CanvasOf(11).childCount(), 2);
    EngravingButtonReset::EngravingResetRequested.Raise();
    // A frame runs before the checks, so they do not require the gems to leave their canvas within
    // the request itself.
    Step();
    for (int id : {11, 21}) {
        EXPECT_EQ(CanvasOf(id).childCount(), 0) << id;
        for (const GemSpot* spot : PatternOf(id).definedGemSpots()) {
            EXPECT_EQ(spot->GetCurrentSpotAccuracy(), 0.0f) << id;
            EXPECT_FALSE(spot->perfectlyPlaced());
            EXPECT_TRUE(spot->placeholderSprite()->enabled());
        }
    }
    // Accepting afterwards shows that the tooth's score went too. With the old gems kept, tooth 11
    // would report about 0.80: its second spot is 0.179 from the gem on the first, and (0.5 -
    // 0.179) / 0.4 = 0.80.
    EngravingButtonAccept::EngravingAcceptRequested.Raise();
    EXPECT_EQ(log.lines[0], "Fixed 0.00");
}

TEST_F(AcceptAndReset, AToothWhosePatternIsMissingOrEmptyStillEndsWithAccept) {
    // The first name matches no configured pattern, so nothing is spawned; the second is
    // configured but has no spots. Both must report 0 and still be fixed, or the stage could not
    // end.
    Load({{11, "no such pattern"}, {21, "empty"}});
    Ready();
    EXPECT_EQ(EngravingOf(11).spawnedView(), nullptr);
    EngravingButtonAccept::EngravingAcceptRequested.Raise();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Fixed 0.00", "IssueFixed 11", "Fixed 0.00", "IssueFixed 21"}));
}

}  // namespace
}  // namespace engraving_test
