// The stress level: its rise while the tool works, the pause and the fall, the cleaning stages that do
// not stress, the failure at the limit, and the dead-tooth extraction where the finger counts as work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/stress/StressConfig.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/stress/StressController.h"
#include "game/tools/Tool.h"

namespace {

using Kind = ToothIssueDefinition;

struct FakePointer : engine::InputBackend {
    bool held = false;
    void Poll(std::int64_t, engine::InputSnapshot& s) override { s.pointerHeld = held; }
};

class StressTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;
    static constexpr float kDt = 1.0f / 64.0f;

    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    StressConfig config;
    StageConfig stage;
    FakePointer pointer;
    std::vector<std::string> log;  // "LimitReached", "FailedOnIssue 1", in order
    float shown = -1.0f;           // the last LevelChanged
    StressController* stress = nullptr;
    engine::Engine engine;

    void OnLevel(float v) { shown = v; }
    void OnLimit() { log.push_back(std::to_string(engine.time().frameCount()) + " LimitReached"); }
    void OnFailed(Kind k) {
        log.push_back(std::to_string(engine.time().frameCount()) + " FailedOnIssue " +
                      std::to_string(static_cast<int>(k)));
    }

    void SetUp() override {
        platform.ConfigureHeadless(5);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.input().SetBackend(&pointer);
        container.Bind(config);
        stage.stress = 1.0f;
        StressController::LevelChanged.Subscribe(this, &StressTest::OnLevel);
        StressController::LimitReached.Subscribe(this, &StressTest::OnLimit);
        StressController::FailedOnIssue.Subscribe(this, &StressTest::OnFailed);
    }
    void TearDown() override {
        StressController::LevelChanged.Unsubscribe(this, &StressTest::OnLevel);
        StressController::LimitReached.Unsubscribe(this, &StressTest::OnLimit);
        StressController::FailedOnIssue.Unsubscribe(this, &StressTest::OnFailed);
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // The controller in a fresh scene; the stage spawned and its first cleaning stage begun.
    void Begin(Kind cleaning = Kind::Plaque) {
        engine.RegisterScene("Stress", [this](engine::Scene& s) {
            s.SetContainer(&container);
            stress = &s.CreateObject("Stress").AddComponent<StressController>();
        });
        engine.LoadScene("Stress", true);
        StagesController::RequestStageSpawn.Raise(0, stage);
        TeethController::CleaningStageChanged.Raise(cleaning, Kind::None, 3);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    float level() const { return stress->currentStressLevel(); }
};

TEST_F(StressTest, ASecondOfWorkRaisesTheLevelByAFifthWhichHoldsHalfASecondThenFalls) {
    Begin();
    Tool::Working.Raise(true);
    Step(64);
    EXPECT_NEAR(level(), 0.2f, 1e-5f);
    EXPECT_NEAR(shown, 0.2f, 1e-5f);
    Tool::Working.Raise(false);
    Step(32);
    EXPECT_NEAR(level(), 0.2f, 1e-5f);
    Step();
    EXPECT_NEAR(level(), 0.2f - 0.5f * kDt, 1e-5f);
    Step(24);  // 0.375 s more: 0.5 per second
    EXPECT_NEAR(level(), 0.2f - 0.5f * 25 * kDt, 1e-5f);
    Step(10);
    EXPECT_EQ(level(), 0.0f);
}

struct FailureCase {
    const char* name;
    float stageStress;
    int framesToFail;  // 1/64 s frames of continuous work: 1.1 / (0.2 x stress) seconds
};

class Failure : public StressTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failure, ContinuousWorkReachesTheLimitAndTheLevelStartsOver) {
    const FailureCase& c = GetParam();
    stage.stress = c.stageStress;
    Begin(Kind::Caries);
    Tool::Working.Raise(true);
    int frames = 0;
    while (log.empty() && frames < 1000) {
        Step();
        ++frames;
        // The meter is full from 1.0 / 1.1 of the way: the last stretch is a grace zone shown as full.
        if (frames == c.framesToFail * 10 / 11 - 2) {
            EXPECT_LT(shown, 1.0f);
        }
        if (frames == c.framesToFail * 10 / 11 + 2) {
            EXPECT_EQ(shown, 1.0f);
        }
    }
    // Float sums may land the limit one frame either side of the exact time.
    EXPECT_NEAR(frames, c.framesToFail, 1);
    const std::string at = std::to_string(engine.time().frameCount());
    EXPECT_EQ(log, (std::vector<std::string>{at + " FailedOnIssue 2", at + " LimitReached"}));
    EXPECT_EQ(shown, 1.0f);  // published before the limit test: the meter shows full as the stage fails
    EXPECT_EQ(level(), 0.0f);
    Step();
    EXPECT_LT(shown, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Failure,
                         ::testing::Values(FailureCase{"StageStressOneFailsAfterFiveAndAHalfSeconds", 1.0f, 352},
                                           FailureCase{"StageStressTwoFailsAfterTwoAndThreeQuarterSeconds", 2.0f, 176}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StressTest, FailingAgainInTheSameStageReportsTheIssueAgain) {
    stage.stress = 4.0f;
    Begin();
    Tool::Working.Raise(true);
    Step(200);
    EXPECT_GE(log.size(), 4u);
    EXPECT_EQ(log.size() % 2, 0u);
}

TEST_F(StressTest, ACleaningStageWithoutStressLetsTheLevelFallWhileWorking) {
    config.issuesWithNoStress = {Kind::Caries};
    Begin(Kind::Plaque);
    Tool::Working.Raise(true);
    Step(64);
    ASSERT_NEAR(level(), 0.2f, 1e-5f);
    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::Plaque, 2);
    EXPECT_FALSE(stress->canStress());
    Step();  // no pause in a stage without stress
    EXPECT_NEAR(level(), 0.2f - 0.5f * kDt, 1e-5f);
    Step(64);
    EXPECT_EQ(level(), 0.0f);
}

TEST_F(StressTest, NothingStressesBeforeTheFirstCleaningStageOrAfterTheLast) {
    Begin(Kind::None);
    Tool::Working.Raise(true);
    Step(64);
    EXPECT_EQ(level(), 0.0f);
    TeethController::CleaningStageChanged.Raise(Kind::Plaque, Kind::None, 1);
    Step(64);
    EXPECT_GT(level(), 0.0f);
    TeethController::CleaningStageChanged.Raise(Kind::None, Kind::Plaque, 0);
    Step(64);
    EXPECT_EQ(level(), 0.0f);
}

TEST_F(StressTest, AStageWithoutStressCannotBeLostByStress) {
    stage.stress = 0.0f;
    Begin();
    Tool::Working.Raise(true);
    Step(1000);
    EXPECT_EQ(level(), 0.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(StressTest, PullingADeadToothCountsTheHeldFingerAsWork) {
    Begin(Kind::Decay);
    stress->OnDeadToothRemovingStarted();
    pointer.held = true;
    Step(64);
    EXPECT_NEAR(level(), 0.2f, 1e-5f);
    pointer.held = false;
    Step(32);
    EXPECT_NEAR(level(), 0.2f, 1e-5f);  // the usual pause
    Step(10);
    EXPECT_LT(level(), 0.2f);

    stress->OnDeadToothRemoved();
    pointer.held = true;
    const float before = level();
    Step(10);
    EXPECT_LE(level(), before);  // the finger alone is no longer work
}

// The tool is hidden while a tooth is pulled, so it sends no report that ends the work the held finger
// stood for: once the tooth is back in, a lifted finger lets the level fall again.
TEST_F(StressTest, AToothPutBackInWithTheFingerDownLeavesNoWorkBehind) {
    Begin(Kind::Decay);
    DeadTooth::RemovingStarted.Raise();
    pointer.held = true;
    Step(32);
    DeadTooth::Removed.Raise();
    Step();
    pointer.held = false;
    const float before = level();
    Step(64);
    EXPECT_LT(level(), before);
}

TEST_F(StressTest, SpawnAndStageEndResetTheLevel) {
    Begin();
    Tool::Working.Raise(true);
    Step(64);
    StagesController::StageFinished.Raise(0, false, false);
    EXPECT_EQ(level(), 0.0f);
    EXPECT_EQ(shown, 0.0f);
    Step(64);
    stage.stress = 3.0f;
    StagesController::RequestStageSpawn.Raise(1, stage);
    EXPECT_EQ(level(), 0.0f);
    EXPECT_EQ(shown, 0.0f);
    EXPECT_EQ(stress->currentStressMultiplier(), 3.0f);
}

}  // namespace
