// Hello, stage: the whole game from start-up to a won stage, played the way a player plays it.
//
// The loading scene starts the publisher services (here the local stand-in, with default settings),
// waits for remote configuration, and opens the main scene. The main scene spawns stage 0: a client,
// 32 teeth, three of them covered in plaque, and the drill. The bot taps nothing on the very first run
// (the first stage starts by itself), drags the finger so the drill rubs each plaque shell off, and the
// stage is won. Gold is earned for each cleaned tooth and kept in the preference store.
#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/StagesController.h"
#include "game/debug/AutoPlayer.h"
#include "game/services/RemoteConfigHelper.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The shipped game from start-up, the store as it is and the bot as the pointer, until `stages` stages
// finished or `seconds` of game time went by. `seed` seeds the game's random numbers.
std::vector<AutoPlayer::StageResult> PlayShippedGame(engine::PrefsStore& prefs, int stages, double seconds,
                                                     std::uint32_t seed = 1) {
    RemoteConfigHelper::ResetForTests();
    engine::LogCapture quiet;  // the start-up's log lines are checked elsewhere
    engine::di::AssetStore store{DefaultAssetsDir()};
    GameAssets assets(store);
    EXPECT_TRUE(store.ok()) << store.Report();
    engine::Platform platform;
    platform.ConfigureHeadless(seed);
    engine::UiScreen screen{{720.0f, 1280.0f}};  // the screens lay out on the pointer's pixels
    std::vector<AutoPlayer::StageResult> results;
    {
        engine::Engine engine;
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.SetService<engine::UiScreen>(&screen);
        std::string error;
        const std::optional<NKPSettings> sdk = NKPSettings::Load(DefaultSdkSettings(), error);
        EXPECT_TRUE(sdk) << error;  // the shipped stand-in's settings: its adverts close by themselves
        NKPSdk::Install(engine, sdk.value_or(NKPSettings{}));

        AutoPlayer bot(engine);
        engine.input().SetBackend(&bot);
        bot.onStageResult = [&](const AutoPlayer::StageResult& r) { results.push_back(r); };

        GameScenes::Register(engine, assets);
        engine.LoadScene(GameScenes::kLoading, true);
        for (int frame = 0; frame < seconds * 60 && static_cast<int>(results.size()) < stages; ++frame)
            engine.Frame(1.0 / 60);
        engine.Shutdown();
        NKPSdk::Reset();
    }
    // Every component let go of every event it listened to.
    EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    return results;
}

}  // namespace

TEST(HelloStage, TheBotWinsTheFirstStageAndItsGoldIsKept) {
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, 1, 60.0);
    ASSERT_EQ(results.size(), 1u) << "no stage finished within a minute of game time";
    const AutoPlayer::StageResult& result = results.front();
    EXPECT_EQ(result.stage, 0);
    EXPECT_TRUE(result.success);
    EXPECT_GT(result.goldEarned, 0);
    EXPECT_EQ(prefs.GetInt("Stage", 0), 1);  // the next stage to play, saved at once
    EXPECT_EQ(prefs.GetInt("Gold", 0), result.goldEarned);
}

TEST(HelloStage, EveryShippedStageCanBeWon) {
    // Including those that ask for treatments the game cannot show yet: they are left out, and a
    // stage with nothing else gets plaque, so that no player is held at a stage that cannot end.
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, 20, 20 * 120.0);
    ASSERT_EQ(results.size(), 20u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].stage, static_cast<int>(i));
        EXPECT_TRUE(results[i].success) << "stage " << i;
    }
}

// A player who has played two stages, on a seed where the third stage leaves the last plaque on the
// upper right wisdom tooth (18) once the lower left one (38) is clean: the tool has to swing across the
// front to the other end of its range, not round the back of the mouth, where its bounds stop it.
TEST(HelloStage, TheBotCrossesFromOneBackMolarToTheOther) {
    engine::MemoryPrefs prefs;
    prefs.SetInt("FTUE", 0);
    prefs.SetInt("Stage", 2);
    const auto results = PlayShippedGame(prefs, 1, 120.0, 8);
    ASSERT_EQ(results.size(), 1u) << "stage 2 did not finish within two minutes of game time";
    EXPECT_EQ(results.front().stage, 2);
    EXPECT_TRUE(results.front().success);
}
