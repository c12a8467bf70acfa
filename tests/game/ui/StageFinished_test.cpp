/*
 * Sends stage signals to the widgets that react to them and checks the result screen, the win
 * bursts, the stage badges and the progress bar. A fixture builds a small scene in SetUp and keeps
 * pointers to the parts its tests read. A test then signals a spawn, a start, a finish or
 * progress, lets time pass with Run or RunFrames, and compares texts, colours, scales or window
 * state. Stage ids count from zero while the labels count from one.
 */
#include <limits>
#include <ostream>

#include "ScreenTestScene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/BonusLevelLabel.h"
#include "game/ui/StageFinishedBursts.h"
#include "game/ui/StageFinishedLabelBackground.h"
#include "game/ui/StageFinishedWindowStageLabel.h"
#include "game/ui/StageLabels.h"
#include "game/ui/StageProgressBar.h"
#include "game/ui/StageResultLabel.h"
#include "game/ui/Window.h"

namespace screen_test {
namespace {

using screens::anchors::center;

// The result screen as the game builds it, reduced to what this Part owns.
class ResultScreen : public ScreenTest {
protected:
    Window* window = nullptr;
    engine::TextLabel* title = nullptr;
    engine::TextLabel* outcome = nullptr;
    StageResultLabel* result = nullptr;
    engine::Image* plate = nullptr;
    int closed = 0;
    void OnClosed() { ++closed; }

    void SetUp() override {
        ScreenTest::SetUp();
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& root = b.WindowRoot("StageFinishedWindow", b.Canvas("Canvas", 0));
            root.AddComponent<StageFinishedWindow>();
            window = root.GetComponent<Window>();
            plate = &b.Image("Plate", root, center, {0, 400}, {600, 150}, engine::colors::white);
            // The plate is built white, which is neither result colour, so a test that reads green
            // or red knows the tint was applied.
            auto& tint = plate->gameObject().AddComponent<StageFinishedLabelBackground>();
            tint.successColor = engine::colors::green;
            tint.failureColor = engine::colors::red;
            title = &b.Label("Title", plate->gameObject(), center, {0, 0}, {600, 150}, "", 80);
            title->gameObject().AddComponent<StageFinishedWindowStageLabel>();
            outcome = &b.Label("Outcome", root, center, {0, 200}, {600, 100}, "", 60);
            result = &outcome->gameObject().AddComponent<StageResultLabel>();
        });
        window->Closed.Subscribe(this, &ResultScreen::OnClosed);
    }
};

// The second spawn closes the window left open by the finished stage. The third finds it closed
// already and Closed is raised once more, so listeners have to cope with repeats.
TEST_F(ResultScreen, FirstSpawnLeavesTheWindowAloneLaterSpawnsCloseIt) {
    Spawn(0);
    EXPECT_EQ(closed, 0);
    Start(0);
    Finish(0, true);
    // Four seconds is past the three second delay and the fade of a third of a second, so the
    // window is fully open when the next spawn arrives.
    Run(4.0);
    Spawn(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->IsOpened());
    Spawn(1);
    EXPECT_EQ(closed, 2);
}

// Times are measured from the finish and not from the scene's start. IsOpened turns true at once,
// while BecameActive and input wait for the end of the fade.
TEST_F(ResultScreen, BecomesActiveOnceItHasFadedInAfterThreeSeconds) {
    Spawn(0);
    Start(0);
    RunFrames(10);
    const double finishedAt = engine.time().time();
    Finish(0, false);
    EXPECT_TRUE(window->IsOpened());
    // At 3.2 s the fade, which runs from 3.0 to about 3.33 s, is under way but not done, so input
    // must still be off. The next second carries it past the end.
    Run(3.2);
    EXPECT_EQ(events.Count("BecameActive"), 0);
    EXPECT_FALSE(window->canvasGroup().interactable());
    Run(1.0);
    ASSERT_EQ(events.Count("BecameActive"), 1);
    EXPECT_NEAR(events.TimeOf("BecameActive") - finishedAt, 3.0 + 1.0 / 3, 0.05);
    EXPECT_TRUE(window->canvasGroup().interactable());
}

TEST_F(ResultScreen, TitleIsHiddenDuringTheStageAndNamesTheStageFromOne) {
    Spawn(0);
    EXPECT_FALSE(title->enabled());
    Start(0);
    Finish(0, false);
    EXPECT_TRUE(title->enabled());
    EXPECT_EQ(title->text(), "Level 1");
    // This spawn hides the title again, and the finish after it comes with no start between, so
    // the title must not depend on having seen one.
    Spawn(11);
    EXPECT_FALSE(title->enabled());
    Finish(11, true);
    EXPECT_EQ(title->text(), "Level 12");
}

struct OutcomeCase {
    const char* name;
    bool success;
    float accuracy;  // reported during the stage; -1: no engraving in this stage
    const char* text;
    engine::Color plate;
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class ResultOutcome : public ResultScreen, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ResultOutcome, LineAndPlateFollowTheOutcome) {
    const OutcomeCase& c = GetParam();
    // An accuracy from the stage before must not carry over.
    result->OnTotalAccuracyChanged(0.9f);
    // With 0.9 left over, the "Won" case would read "Accuracy: 90%" in place of "COMPLETE", so the
    // new stage has to clear it.
    Spawn(2);
    Start(2);
    if (c.accuracy >= 0.0f) result->OnTotalAccuracyChanged(c.accuracy);
    Finish(2, c.success);
    EXPECT_EQ(outcome->text(), c.text);
    EXPECT_EQ(plate->color(), c.plate);
}

// Without an accuracy the line depends on success. With one it gives the percentage for a win and
// a loss alike, and the plate's colour tells them apart. 0.876 is 87.6 percent and reads 87%, cut
// off rather than rounded to 88.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultOutcome,
    ::testing::Values(OutcomeCase{"Won", true, -1.0f, "COMPLETE", engine::colors::green},
                      OutcomeCase{"Lost", false, -1.0f, "Try Again", engine::colors::red},
                      OutcomeCase{"EngravingLost", false, 0.5f, "Accuracy: 50%", engine::colors::red},
                      OutcomeCase{"EngravingWonTruncates", true, 0.876f, "Accuracy: 87%", engine::colors::green},
                      OutcomeCase{"EngravingPerfect", true, 1.0f, "Accuracy: 100%", engine::colors::green}),
    [](const auto& info) { return std::string(info.param.name); });

// Two particle systems with different delays, 0.5 s and 1.5 s, so a test can see one playing
// before the other.
class WinBursts : public ScreenTest {
protected:
    engine::ParticleSystem* confetti = nullptr;
    engine::ParticleSystem* sparkles = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& canvas = b.Canvas("Canvas", 0);
            engine::GameObject& a = b.Element("Confetti", canvas, center, {0, 0}, {10, 10});
            confetti = &a.AddComponent<engine::ParticleSystem>();
            confetti->loop = false;
            a.AddComponent<StageFinishedConfettiController>().stageFinishedDelay = 0.5f;
            engine::GameObject& c = b.Element("Sparkles", canvas, center, {0, 0}, {10, 10});
            sparkles = &c.AddComponent<engine::ParticleSystem>();
            sparkles->loop = false;
            c.AddComponent<StageFinishedParticleSystem>().stageFinishedDelay = 1.5f;
        });
    }
};

TEST_F(WinBursts, ALostStagePlaysNothing) {
    Finish(0, false);
    Run(3.0);
    EXPECT_FALSE(confetti->isPlaying());
    EXPECT_FALSE(sparkles->isPlaying());
}

TEST_F(WinBursts, AWonStagePlaysEachAfterItsOwnDelay) {
    Finish(0, true);
    // The checks fall at 0.4, 0.6 and 1.6 s after the finish: a tenth of a second either side of
    // the 0.5 s delay and just past the 1.5 s one.
    Run(0.4);
    EXPECT_FALSE(confetti->isPlaying());
    Run(0.2);
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_FALSE(sparkles->isPlaying());
    Run(1.0);
    EXPECT_TRUE(sparkles->isPlaying());
}

class StageBadges : public ScreenTest {
protected:
    engine::TextLabel* current = nullptr;
    engine::TextLabel* next = nullptr;
    engine::TextLabel* bonus = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& canvas = b.Canvas("Canvas", 0);
            current = &b.Label("Current", canvas, center, {0, 0}, {300, 100}, "", 40);
            current->gameObject().AddComponent<CurrentStageLabel>();
            next = &b.Label("Next", canvas, center, {0, 200}, {300, 100}, "", 40);
            next->gameObject().AddComponent<NextStageLabel>();
            bonus = &b.Label("Bonus", canvas, center, {0, 400}, {300, 100}, "BONUS", 40);
            bonus->gameObject().AddComponent<BonusLevelLabel>();
        });
    }
    float BonusScale() const { return bonus->transform().localScale().x; }
};

TEST_F(StageBadges, StageZeroReadsLevelOneAndNextTwo) {
    Spawn(0);
    EXPECT_EQ(current->text(), "Level 1");
    // The next badge stays empty between spawn and start, and then gets the bare number without
    // the word "Level".
    EXPECT_EQ(next->text(), "");
    Start(0);
    EXPECT_EQ(next->text(), "2");
}

TEST_F(StageBadges, BonusBadgeShowsOnBonusStagesOnly) {
    EXPECT_FALSE(bonus->enabled());
    Spawn(0);
    EXPECT_FALSE(bonus->enabled());
    stage.bonusLevel = true;
    Spawn(1);
    EXPECT_TRUE(bonus->enabled());
    stage.bonusLevel = false;
    Spawn(2);
    EXPECT_FALSE(bonus->enabled());
}

TEST_F(StageBadges, BonusBadgePulsesForTwoSecondsFromTheStartThenShrinksAway) {
    stage.bonusLevel = true;
    Spawn(0);
    Run(3.0);  // the pulse after the scene starts is over
    Start(0);
    EXPECT_EQ(BonusScale(), 1.0f);
    float lowest = 2.0f, highest = 0.0f;
    // 115 frames are about 1.92 s, which stops short of the two second pulse, so no sample falls
    // into the shrinking that follows.
    for (int frame = 0; frame < 115; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, BonusScale());
        highest = std::max(highest, BonusScale());
    }
    EXPECT_GE(lowest, 1.0f);
    EXPECT_LE(highest, 1.1f + 1e-5f);
    // A badge that stood still at 1.0 would pass the other two checks; this one proves that the
    // scale really comes close to 1.1.
    EXPECT_GT(highest, 1.09f);
    Run(2.0);
    EXPECT_LT(BonusScale(), 0.01f);
}

// The stage number on the gameplay badges and the result screen's title, for stage numbers at and near
// the largest int and below zero (a stored negative stage is played as a random one).
struct StageNumberCase {
    const char* name;
    int stage;
    const char* level;  // the current badge and the result title
    const char* next;
};

// The inherited SetUp has already built the gameplay badges, so the test adds just a title on a
// canvas of its own and one run covers both screens.
class StageNumberLabels : public StageBadges, public ::testing::WithParamInterface<StageNumberCase> {};

TEST_P(StageNumberLabels, CountFromOneAndStopAtTheLargestInt) {
    const StageNumberCase& c = GetParam();
    engine::TextLabel* title = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        title = &b.Label("Title", b.Canvas("Results", 1), center, {0, 0}, {600, 150}, "", 80);
        title->gameObject().AddComponent<StageFinishedWindowStageLabel>();
    });
    Spawn(c.stage);
    EXPECT_EQ(current->text(), c.level);
    Start(c.stage);
    EXPECT_EQ(next->text(), c.next);
    Finish(c.stage, true);
    EXPECT_EQ(title->text(), c.level);
}

constexpr int kLargestStage = std::numeric_limits<int>::max();

// The level is the stage plus one and the next badge the stage plus two, both held at 2147483647.
// For OneBelowTheLargest, 2147483646 gives level 2147483647; next would be 2147483648, which a
// 32-bit int cannot hold, so it stays at 2147483647. Below zero the same sums apply: -1 gives 0
// and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageNumberLabels,
    ::testing::Values(StageNumberCase{"First", 0, "Level 1", "2"},
                      StageNumberCase{"ThreeBelowTheLargest", kLargestStage - 3, "Level 2147483645", "2147483646"},
                      StageNumberCase{"TwoBelowTheLargest", kLargestStage - 2, "Level 2147483646", "2147483647"},
                      StageNumberCase{"OneBelowTheLargest", kLargestStage - 1, "Level 2147483647", "2147483647"},
                      StageNumberCase{"TheLargest", kLargestStage, "Level 2147483647", "2147483647"},
                      StageNumberCase{"MinusOne", -1, "Level 0", "1"},
                      StageNumberCase{"TheLowest", std::numeric_limits<int>::min(), "Level -2147483647",
                                      "-2147483646"}),
    [](const auto& info) { return std::string(info.param.name); });

class ProgressBar : public ScreenTest {
protected:
    engine::Transform* bar = nullptr;
    engine::Image* background = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& canvas = b.Canvas("Canvas", 0);
            engine::GameObject& fill =
                b.Image("Bar", canvas, center, {0, 0}, {300, 20}, engine::colors::green).gameObject();
            fill.AddComponent<StageProgressBar>();
            bar = &fill.transform();
            background = &b.Image("Badge", canvas, center, {200, 0}, {80, 80}, engine::colors::white);
            background->gameObject().AddComponent<NextStageLabelBackground>();
        });
    }
};

TEST_F(ProgressBar, WithoutProgressReportsTheBarShrinksToNothing) {
    Run(3.0);
    EXPECT_LT(bar->localScale().x, 0.001f);
    // The fill shows its value through its x scale, so y must stay at 1.
    EXPECT_EQ(bar->localScale().y, 1.0f);
    EXPECT_TRUE(background->enabled());  // keeps its built look
}

TEST_F(ProgressBar, EasesTowardTheReportedValueAndShowsTheBadgeAtOne) {
    StagesController::StageProgressChanged.Raise(1.0f);
    // The badge reacts within the raise itself, before a frame has run, while the bar needs time
    // to ease to its new width.
    EXPECT_TRUE(background->enabled());
    Run(3.0);
    EXPECT_GT(bar->localScale().x, 0.99f);
    StagesController::StageProgressChanged.Raise(0.5f);
    EXPECT_FALSE(background->enabled());
    Run(3.0);
    EXPECT_NEAR(bar->localScale().x, 0.5f, 0.01f);
    // Zero is the exception to the easing: the bar is read with no frame in between and must be at
    // exactly 0.
    StagesController::StageProgressChanged.Raise(0.0f);
    EXPECT_EQ(bar->localScale().x, 0.0f);
}

}  // namespace
}  // namespace screen_test
