/*
 * Runs StagesController in a headless engine scene and checks how it chooses, starts, finishes and
 * stores stages. Each test fills the stage list and the in-memory store first and then calls
 * Launch, so the expected first spawn depends on what was set beforehand. After that the tests
 * raise the static events that buttons, teeth and stress use, and read the outcome from three
 * places: the text log, the store and the controller itself. The log subscribes to static events
 * that outlive a single test, so the fixture has to detach it again.
 */
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/stress/StressController.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/RestartButton.h"
#include "game/ui/StartGameButton.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// Records the stage flow's events as text, e.g. "spawn 3 stage_3", "finished 3 true false".
struct FlowLog {
    // Kept in the order the events were raised, so comparing the whole vector also checks that
    // nothing extra was raised.
    std::vector<std::string> lines;
    // OnFinished dereferences this, so it has to be set before any stage can finish; SetUp sets it
    // before subscribing.
    const engine::PrefsStore* prefs = nullptr;
    // Logs the number and the asset name because they can differ: stage 10 of a five-entry list
    // may log "spawn 10 stage_2".
    void OnSpawn(int id, const StageConfig& c) { lines.push_back("spawn " + std::to_string(id) + " " + c.assetName); }
    void OnStarted(int id, const StageConfig& c) { lines.push_back("started " + std::to_string(id) + " " + c.assetName); }
    // Reads the store during the event. A won stage 2 logs "stored 2" although the store ends at
    // 3, which pins down that the new number is written after the handlers have run.
    void OnFinished(int id, bool success, bool skipped) {
        // What the store holds while the handlers run.
        lines.push_back("finished " + std::to_string(id) + (success ? " true" : " false") +
                        (skipped ? " true" : " false") + " stored " + std::to_string(prefs->GetInt("Stage", 0)));
    }
};

class StageFlow : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, after the store, container and stage list.
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    std::vector<StageConfig> stages;
    FlowLog log;
    // Not owned here. It is null until Launch builds the scene, so tests may use it only after
    // that call.
    StagesController* controller = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(7);
        platform.Install(engine);
        // The tests seed and read this same store, so it must be registered before Launch brings
        // up the controller.
        engine.SetService<engine::PrefsStore>(&prefs);
        log.prefs = &prefs;
        // Subscribed before Launch, otherwise the first spawn, and on a first run the first start,
        // would be missing from the log.
        StagesController::RequestStageSpawn.Subscribe(&log, &FlowLog::OnSpawn);
        StagesController::StageStarted.Subscribe(&log, &FlowLog::OnStarted);
        StagesController::StageFinished.Subscribe(&log, &FlowLog::OnFinished);
    }
    void TearDown() override {
        // Repeats the object and method pairs from SetUp. The events are static while the log dies
        // with the fixture, so a handler left behind would point to a destroyed object in the next
        // test.
        StagesController::RequestStageSpawn.Unsubscribe(&log, &FlowLog::OnSpawn);
        StagesController::StageStarted.Unsubscribe(&log, &FlowLog::OnStarted);
        StagesController::StageFinished.Unsubscribe(&log, &FlowLog::OnFinished);
    }

    // Puts the index into the asset name, so a log line or a set of names tells which entry was
    // chosen.
    void MakeStages(int n) {
        stages.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) stages[static_cast<std::size_t>(i)].assetName = "stage_" + std::to_string(i);
    }
    // Builds the main scene with the controller and runs its first frame.
    void Launch() {
        // Binds the fixture's own vector, not a copy: changes made by the controller can be read
        // back from stages, as the decay test does.
        container.BindWritable(stages);
        // The builder runs when the scene is loaded, and the container is in place before the
        // controller is added to the scene.
        engine.RegisterScene("Main", [this](engine::Scene& s) {
            s.SetContainer(&container);
            controller = &s.CreateObject("StagesController").AddComponent<StagesController>();
        });
        engine.LoadScene("Main", true);
        engine.Frame(1.0 / 60);
    }
};

// Neither "FTUE" nor "Stage" is stored here, which is what makes it a first run: the start follows
// the spawn without any button.
TEST_F(StageFlow, FirstRunSpawnsAndStartsTheFirstStageByItself) {
    MakeStages(3);
    Launch();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"spawn 0 stage_0", "started 0 stage_0"}));
    // The fallback of 1 differs from the expected 0, so the check passes only if the controller
    // really wrote the key.
    EXPECT_EQ(prefs.GetInt("FTUE", 1), 0);
    EXPECT_EQ(platform.application.targetFrameRate(), 60);
}

TEST_F(StageFlow, LaterRunsWaitForTheStartButton) {
    MakeStages(3);
    // A stored 0 marks a later run, so the spawn happens but the start waits for RequestGameStart.
    prefs.SetInt("FTUE", 0);
    Launch();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"spawn 0 stage_0"}));
    StartGameButton::RequestGameStart.Raise();
    EXPECT_EQ(log.lines.back(), "started 0 stage_0");
}

struct ChoiceCase {
    const char* name;
    int configurations;
    int storedStage;
    std::set<std::string> allowed;  // configurations the spawn may choose
};

class StageChoice : public StageFlow, public ::testing::WithParamInterface<ChoiceCase> {};

// Respawns the same stored stage 200 times and collects the names. The comparison works both ways:
// a name outside the set fails, and so does an allowed one that never came up. With four equally
// likely names, missing one in 200 draws is practically impossible.
TEST_P(StageChoice, PicksInOrderThenAtRandomBelowTheLastEntry) {
    const ChoiceCase& c = GetParam();
    MakeStages(c.configurations);
    prefs.SetInt("FTUE", 0);
    prefs.SetInt("Stage", c.storedStage);
    Launch();
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // No stage is finished in between, so the stored number does not move and each spawn
        // chooses again for the same stage.
        ContinueButton::RequestNextStage.Raise();
        seen.insert(controller->currentStage()->assetName);
    }
    EXPECT_EQ(seen, c.allowed);
    // The stage number stays as stored even when the configuration is drawn: stage 10 remains 10
    // while playing one of stage_0 to stage_3.
    EXPECT_EQ(controller->currentStageId(), c.storedStage);
}

// With five entries, stage 3 still takes its own entry. Index 4 is already the last one, so it
// draws from 0 to 3 and stage_4 is not played at all. A single entry leaves nothing below the
// last, so stage_0 is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageChoice,
    ::testing::Values(ChoiceCase{"OneConfigurationAlways", 1, 3, {"stage_0"}},
                      ChoiceCase{"InRange", 5, 3, {"stage_3"}},
                      ChoiceCase{"LastIndexDrawsAtRandom", 5, 4, {"stage_0", "stage_1", "stage_2", "stage_3"}},
                      ChoiceCase{"PastTheEndDrawsAtRandom", 5, 10, {"stage_0", "stage_1", "stage_2", "stage_3"}},
                      ChoiceCase{"NegativeStoredStageDrawsAtRandom", 5, -2, {"stage_0", "stage_1", "stage_2", "stage_3"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FinishCase {
    const char* name;
    // Raises the one event that ends the stage in this case.
    std::function<void()> finish;
    std::string finished;  // the StageFinished line, with what the store held meanwhile
    int storedAfter;
};

class StageFinish : public StageFlow, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(StageFinish, ResolvesOnceAndStoresOnlySuccesses) {
    MakeStages(5);
    // "FTUE" is left unset, so stage 2 has already started by itself when the finish arrives.
    prefs.SetInt("Stage", 2);
    Launch();
    // Drops the spawn and start lines, leaving just what the finishes add.
    log.lines.clear();
    GetParam().finish();
    // A second finish of any kind is ignored.
    TeethController::AllTeethFixed.Raise();
    StressController::LimitReached.Raise();
    // After a restart, an accepted AllTeethFixed would add a second line here and store 3 instead
    // of 2.
    EXPECT_EQ(log.lines, (std::vector<std::string>{GetParam().finished}));
    EXPECT_EQ(prefs.GetInt("Stage", 0), GetParam().storedAfter);
    EXPECT_TRUE(controller->stageResolved());
}

// A skip counts as a success with the skipped flag set, so it moves the store from 2 to 3 just
// like a win. Restart and the stress limit leave it at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageFinish,
    ::testing::Values(
        FinishCase{"AllTeethFixed", [] { TeethController::AllTeethFixed.Raise(); }, "finished 2 true false stored 2", 3},
        FinishCase{"Skip", [] { SkipLevelButtonDebug::SkipLevelRequested.Raise(); }, "finished 2 true true stored 2", 3},
        FinishCase{"Restart", [] { RestartButton::RestartRequested.Raise(); }, "finished 2 false false stored 2", 2},
        FinishCase{"StressLimit", [] { StressController::LimitReached.Raise(); }, "finished 2 false false stored 2", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageFlow, SuccessIsSavedAtOnce) {
    MakeStages(3);
    Launch();
    // Taken after Launch, so saves made while starting up do not count.
    const int savesBefore = prefs.saves();
    TeethController::AllTeethFixed.Raise();
    EXPECT_EQ(prefs.saves(), savesBefore + 1);
    EXPECT_EQ(std::get<int>(prefs.stored().at("Stage")), 1);
}

// "Debug_Stage" fixes the spawned number at 7. The win stores 7 + 1 = 8, yet the next spawn is 7
// again because the debug key is still set.
TEST_F(StageFlow, DebugStageReplacesEverySpawnButSuccessStillCounts) {
    MakeStages(10);
    prefs.SetInt("FTUE", 0);
    prefs.SetInt("Debug_Stage", 7);
    Launch();
    EXPECT_EQ(controller->currentStageId(), 7);
    TeethController::AllTeethFixed.Raise();
    EXPECT_EQ(prefs.GetInt("Stage", 0), 8);
    ContinueButton::RequestNextStage.Raise();
    EXPECT_EQ(controller->currentStageId(), 7);
    EXPECT_EQ(log.lines.back(), "spawn 7 stage_7");
}

// A win on a stored stage number at or near the largest int (or below zero, which a store can hold):
// the number stops at the largest int, so progress never wraps to a negative stage and goes backwards.
struct StageNumberCase {
    const char* name;
    int stored;      // "Stage"
    int debugStage;  // "Debug_Stage"; -1: none
    int storedAfterWin;
    int nextSpawn;  // the stage number the next spawn plays
};

class StageNumberNearTheTop : public StageFlow, public ::testing::WithParamInterface<StageNumberCase> {};

TEST_P(StageNumberNearTheTop, AWinStopsAtTheLargestStage) {
    const StageNumberCase& c = GetParam();
    MakeStages(5);
    prefs.SetInt("FTUE", 0);
    prefs.SetInt("Stage", c.stored);
    if (c.debugStage != -1) prefs.SetInt("Debug_Stage", c.debugStage);
    Launch();
    // The finish event reports the stage that was played, while the store still holds its own
    // number: the debug case logs the largest int as finished with "stored 3".
    const int played = c.debugStage != -1 ? c.debugStage : c.stored;
    log.lines.clear();
    TeethController::AllTeethFixed.Raise();
    EXPECT_EQ(log.lines, std::vector<std::string>{"finished " + std::to_string(played) + " true false stored " +
                                                  std::to_string(c.stored)});
    EXPECT_EQ(prefs.GetInt("Stage", 0), c.storedAfterWin);

    // Such numbers are past the list (or before it): the next spawn draws a configuration below the last.
    const std::set<std::string> drawn{"stage_0", "stage_1", "stage_2", "stage_3"};
    ContinueButton::RequestNextStage.Raise();
    EXPECT_EQ(controller->currentStageId(), c.nextSpawn);
    EXPECT_TRUE(drawn.contains(controller->currentStage()->assetName)) << controller->currentStage()->assetName;
}

// Adding one to this value would overflow a signed int, which is undefined behaviour in C++.
constexpr int kLargestStage = std::numeric_limits<int>::max();

// One below the top counts up to it, and the top stays where it is. In the debug case the stored 3
// is replaced by the largest int. The stored -2 becomes -1, which is still before the list, so its
// next spawn is drawn too.
INSTANTIATE_TEST_SUITE_P(Cases, StageNumberNearTheTop,
                         ::testing::Values(StageNumberCase{"TheLargestStageStaysTheLargest", kLargestStage, -1,
                                                           kLargestStage, kLargestStage},
                                           StageNumberCase{"OneBelowTheLargestReachesIt", kLargestStage - 1, -1,
                                                           kLargestStage, kLargestStage},
                                           StageNumberCase{"ADebugStageAtTheLargest", 3, kLargestStage, kLargestStage,
                                                           kLargestStage},
                                           StageNumberCase{"ANegativeStoredStageCountsUp", -2, -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageFlow, PlacedDecayIsPlayedAsPlaque) {
    MakeStages(2);
    stages[0].teethIssues = {{11, ToothIssueDefinition::Decay, ""}, {12, ToothIssueDefinition::Caries, ""}};
    Launch();
    EXPECT_EQ(stages[0].teethIssues[0].issue, ToothIssueDefinition::Plaque);
    EXPECT_EQ(stages[0].teethIssues[1].issue, ToothIssueDefinition::Caries);
}

// Two cleaning stages of two and four teeth: each is half the bar, filled tooth by tooth.
TEST_F(StageFlow, ProgressFollowsTheTeethFixedInEachCleaningStage) {
    struct Progress {
        std::vector<float> values;
        void OnChanged(float v) { values.push_back(v); }
    } progress;
    // Subscribed before Launch so that values reported during startup are recorded as well.
    StagesController::StageProgressChanged.Subscribe(&progress, &Progress::OnChanged);
    MakeStages(2);
    prefs.SetInt("FTUE", 0);
    Launch();
    using K = ToothIssueDefinition;
    const std::vector<K> kinds = {K::Plaque, K::Caries};
    // The scene has no TeethController, so the test raises its events by hand. Two kinds mean two
    // cleaning stages of 0.5 each.
    TeethController::DefinedLevelIssues.Raise(kinds);
    StartGameButton::RequestGameStart.Raise();
    TeethController::CleaningStageChanged.Raise(K::Plaque, K::None, 2);
    // The tooth may be null here, since the progress follows from the event's arrival and the
    // current tooth count.
    Tooth::IssueFixed.Raise(nullptr, K::Plaque);
    Tooth::IssueFixed.Raise(nullptr, K::Plaque);
    TeethController::CleaningStageChanged.Raise(K::Caries, K::Plaque, 4);
    Tooth::IssueFixed.Raise(nullptr, K::Caries);
    for (int i = 0; i < 3; ++i) Tooth::IssueFixed.Raise(nullptr, K::Caries);
    Tooth::IssueFixed.Raise(nullptr, K::Caries);  // more fixes than teeth: the bar stays full
    TeethController::CleaningStageChanged.Raise(K::None, K::Caries, 0);
    TeethController::AllTeethFixed.Raise();
    Tooth::IssueFixed.Raise(nullptr, K::Caries);  // after the end: not reported
    // The listener is a local object, so it has to be detached before the test returns.
    StagesController::StageProgressChanged.Unsubscribe(&progress, &Progress::OnChanged);
    // A plaque fix adds 0.5 / 2 = 0.25 and a caries fix 0.5 / 4 = 0.125. Switching to caries
    // reports 0.5 again, and the fifth caries fix repeats 1.0 instead of reaching 1.125. These
    // fractions are exact in binary, so floats can be compared directly.
    EXPECT_EQ(progress.values, (std::vector<float>{0.0f, 0.0f, 0.25f, 0.5f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.0f,
                                                   1.0f}));
}

// The teeth's entrance: 1 at the spawn, down to 0 over the second after the start, back to 1 after a win.
TEST_F(StageFlow, EntranceValueMovesOverOneSecond) {
    MakeStages(3);
    // Keeps the stage waiting for the button, so the resting value of 1 can be read before it
    // starts to move.
    prefs.SetInt("FTUE", 0);
    Launch();
    EXPECT_FLOAT_EQ(controller->startupAnimation(), 1.0f);
    StartGameButton::RequestGameStart.Raise();
    // Thirty frames are half a second, so the value is halfway. The tolerance of 0.02 is a little
    // more than one frame's step of 1/60.
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    EXPECT_NEAR(controller->startupAnimation(), 0.5f, 0.02f);
    // Seventy frames in total are about 1.17 seconds; the value must stop at 0 and not run below
    // it.
    for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(controller->startupAnimation(), 0.0f);
    TeethController::AllTeethFixed.Raise();
    for (int i = 0; i < 70; ++i) engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(controller->startupAnimation(), 1.0f);
}

}  // namespace
