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

#include <gtest/gtest.h>

#include <optional>

TEST(HelloStage, TheBotWinsTheFirstStageAndItsGoldIsKept) {
    RemoteConfigHelper::ResetForTests();
    engine::LogCapture quiet;  // the start-up's log lines are checked elsewhere

    // What a run keeps for its whole length: progress, design data, the platform.
    engine::MemoryPrefs prefs;
    engine::di::AssetStore store{DefaultAssetsDir()};
    GameAssets assets(store);
    ASSERT_TRUE(store.ok()) << store.Report();
    engine::Platform platform;
    platform.ConfigureHeadless(1);
    engine::UiScreen screen{{720.0f, 1280.0f}};  // the screens lay out on the pointer's pixels
    {
        engine::Engine engine;
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.SetService<engine::UiScreen>(&screen);
        NKPSdk::Install(engine, NKPSettings{});

        // The bot is the pointer.
        AutoPlayer bot(engine);
        engine.input().SetBackend(&bot);
        std::optional<AutoPlayer::StageResult> result;
        bot.onStageResult = [&](const AutoPlayer::StageResult& r) { result = r; };

        GameScenes::Register(engine, assets);
        engine.LoadScene(GameScenes::kLoading, true);
        for (int frame = 0; frame < 60 * 60 && !result; ++frame) engine.Frame(1.0 / 60);

        ASSERT_TRUE(result) << "no stage finished within a minute of game time";
        EXPECT_EQ(result->stage, 0);
        EXPECT_TRUE(result->success);
        EXPECT_GT(result->goldEarned, 0);
        EXPECT_EQ(prefs.GetInt("Stage", 0), 1);  // the next stage to play, saved at once
        EXPECT_EQ(prefs.GetInt("Gold", 0), result->goldEarned);
        engine.Shutdown();
        NKPSdk::Reset();
    }
    // Every component let go of every event it listened to.
    EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
}
