// A session set up from the command line hands the game what it asked for; the bot started in the
// middle of a run (F4 in the window does what StartAutoPlayer does) takes the game over from whatever is
// on screen and plays the stage through to its end, as a player would who picks the phone up from
// someone else.
#include "GameSession.h"
#include "../../engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/core/StagesController.h"
#include "game/debug/AutoPlayer.h"
#include "game/ui/MainMenuWindow.h"
#include "game/ui/RestartButton.h"
#include "game/ui/StageFinishedWindow.h"
#include "game/ui/Window.h"

namespace {

template <class Screen>
bool Shown(engine::Engine& engine) {
    for (const Screen* screen : engine.FindObjectsOfType<Screen>())
        if (screen->targetWindow() && screen->targetWindow()->IsOpened()) return true;
    return false;
}

bool StageInProgress() {
    const StagesController* stages = StagesController::Instance();
    return stages && stages->stageInProgress();
}

struct TakeOverCase {
    const char* name;
    int storedStage;   // the next stage in the saved progress; -1 for a first launch
    bool giveUpFirst;  // the player gives the first stage up, so that its result screen shows
    std::function<bool(engine::Engine&)> moment;  // when the bot starts (two seconds after it first holds)
    int expectedStage;
};

void PrintTo(const TakeOverCase& c, std::ostream* os) { *os << c.name; }

class BotTakesOver : public ::testing::TestWithParam<TakeOverCase> {
protected:
    engine::prefs_test::TempDir dir;  // its own, since other runs of the suite may play at the same time
    std::filesystem::path prefs = dir.File("prefs.sqlite3");

    void SetUp() override {
        if (GetParam().storedStage < 0) return;
        std::string error;
        auto store = engine::SqlitePrefs::Open(prefs.string(), error);
        ASSERT_TRUE(store) << error;
        store->SetInt("FTUE", 0);
        store->SetInt("Stage", GetParam().storedStage);
        store->Save();
    }
    void TearDown() override { std::filesystem::remove(prefs); }

    // Plays frames until `done` holds; false when it did not within `seconds` of game time.
    static bool RunUntil(dentist::GameSession& session, const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            session.Frame(1.0 / 60.0);
        }
        return done();
    }
};

TEST_P(BotTakesOver, AndFinishesTheStage) {
    const TakeOverCase& c = GetParam();
    engine::LogCapture quiet;
    dentist::Options options;
    options.headless = true;
    options.prefsPath = prefs.string();
    options.stages = 1;
    dentist::GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    engine::Engine& engine = session.engine();

    if (c.giveUpFirst) {
        ASSERT_TRUE(RunUntil(session, StageInProgress, 30.0));
        RestartButton::RestartRequested.Raise();
    }
    const auto there = [&] { return c.moment(engine); };
    ASSERT_TRUE(RunUntil(session, there, 30.0)) << "the game never got there";
    for (int frame = 0; frame < 120; ++frame) session.Frame(1.0 / 60.0);
    ASSERT_TRUE(c.moment(engine)) << "the game did not stay there without a player";

    std::vector<AutoPlayer::StageResult> results;
    session.StartAutoPlayer().onStageResult = [&](const AutoPlayer::StageResult& r) { results.push_back(r); };
    const auto finished = [&] { return !results.empty(); };
    ASSERT_TRUE(RunUntil(session, finished, 120.0)) << "the bot did not finish the stage";
    EXPECT_EQ(results.front().stage, c.expectedStage);
    EXPECT_TRUE(results.front().success);
    EXPECT_TRUE(session.stagesDone());
}

INSTANTIATE_TEST_SUITE_P(
    AtAnyMoment, BotTakesOver,
    ::testing::Values(
        // A first launch: the first stage starts by itself and is under way when the bot comes in.
        TakeOverCase{"StageInProgress", -1, false, [](engine::Engine&) { return StageInProgress(); }, 0},
        // A returning player: the stage waits behind the main menu for the start button.
        TakeOverCase{"MainMenu", 3, false, [](engine::Engine& e) { return Shown<MainMenuWindow>(e); }, 3},
        // The result screen of a given-up stage: continue brings the same stage back.
        TakeOverCase{"ResultScreen", -1, true, [](engine::Engine& e) { return Shown<StageFinishedWindow>(e); }, 0}),
    [](const ::testing::TestParamInfo<TakeOverCase>& info) { return std::string(info.param.name); });

// The seed used to reach the game cut to 32 bits: --seed 4294967297 played as --seed 1.
TEST(GameSession, TheWholeSeedReachesTheGame) {
    const engine::prefs_test::TempDir dir;
    const std::filesystem::path prefs = dir.File("prefs.sqlite3");
    for (const std::uint64_t seed : {std::uint64_t{1}, (std::uint64_t{1} << 32) + 1}) {
        std::filesystem::remove(prefs);
        dentist::Options options;
        options.headless = true;
        options.prefsPath = prefs.string();
        options.seed = seed;
        dentist::GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        const engine::Random* random = session.engine().service<engine::Random>();
        ASSERT_TRUE(random);
        EXPECT_EQ(random->seed(), seed);
    }
}

// A script's debug lines reach the developer panel's operations headless: each logs what it did, a bad
// one says why, a stage chosen there is the next one spawned, and the bot started from there plays while
// the script's later lines still run.
TEST(GameSession, AScriptsDebugLinesRunThePanelsOperations) {
    const engine::prefs_test::TempDir dir;
    std::string error;
    std::optional<engine::ScriptedInput> script = engine::ScriptedInput::Parse(
        "200 debug stage 2\n201 debug set gold plaqueRemovedIncome two\n202 debug spawn\n"
        "203 debug autoplay\n204 debug get gold plaqueRemovedIncome\n",
        error);
    ASSERT_TRUE(script) << error;
    dentist::Options options;
    options.headless = true;
    options.prefsPath = dir.File("prefs.sqlite3");
    dentist::GameSession session(options, &*script);
    ASSERT_TRUE(session.Start(error)) << error;
    engine::LogCapture log;
    std::vector<int> spawned;
    struct Spawns {
        std::vector<int>* stages;
        void OnSpawn(int stage, const StageConfig&) { stages->push_back(stage); }
    } spawns{&spawned};
    StagesController::RequestStageSpawn.Subscribe(&spawns, &Spawns::OnSpawn);
    for (int frame = 0; frame < 205; ++frame) session.Frame(1.0 / 60.0);
    StagesController::RequestStageSpawn.Unsubscribe(&spawns, &Spawns::OnSpawn);
    const std::vector<std::string> lines = log.texts();
    auto logged = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    EXPECT_TRUE(logged("DevPanel:: line 1: stage 2 chosen"));
    EXPECT_TRUE(
        logged("DevPanel:: line 2: gold plaqueRemovedIncome: expected a whole number from -2147483648 to "
               "2147483647, got 'two'; the value stays 2"));
    EXPECT_TRUE(logged("DevPanel:: line 3: spawned stage 2"));
    // The bot takes the pointer; the script's debug lines go on under it.
    EXPECT_TRUE(logged("DevPanel:: line 4: autoplayer started"));
    EXPECT_TRUE(logged("DevPanel:: line 5: gold plaqueRemovedIncome = 2"));
    EXPECT_EQ(session.engine().input().backend(), session.botInput());
    ASSERT_FALSE(spawned.empty());
    EXPECT_EQ(spawned.back(), 2);
}

}  // namespace
