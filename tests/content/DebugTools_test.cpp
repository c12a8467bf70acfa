// The testers' tools in the shipped game: the debug screen's inspector, switches, stage chooser and free
// skip, reached through the developer panel's commands as the window's panel and scripts reach them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DevPanel.h"
#include "engine/di/AssetStore.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/core/StagesController.h"
#include "game/debug/DebugFeaturesToggleWindow.h"
#include "game/debug/HideDebugOnProd.h"
#include "game/debug/ScriptableInspectorList.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/services/RemoteConfigHelper.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

namespace {

// What the stage flow and the free skip raised, one line each: "spawn 3", "finished 0 true true",
// "location true", "started", "requested", "completed".
struct Heard {
    // All the handlers append to this one list, so it also keeps the order in which different
    // events arrived.
    std::vector<std::string> lines;
    void OnSpawn(int stage, const StageConfig&) { lines.push_back("spawn " + std::to_string(stage)); }
    void OnFinished(int stage, bool success, bool skipped) {
        lines.push_back("finished " + std::to_string(stage) + (success ? " true" : " false") +
                        (skipped ? " true" : " false"));
    }
    void OnLocation(bool shown) { lines.push_back(std::string("location ") + (shown ? "true" : "false")); }
    void OnStarted() { lines.push_back("started"); }
    void OnRequested() { lines.push_back("requested"); }
    void OnCompleted() { lines.push_back("completed"); }

    // Hands op each event with its matching handler. Subscribing and unsubscribing both go through
    // this list, so an event added here is covered by both. The events differ in type, which is
    // why op has to be generic.
    template <class Op>
    void Each(Op op) {
        op(StagesController::RequestStageSpawn, &Heard::OnSpawn);
        op(StagesController::StageFinished, &Heard::OnFinished);
        op(SkipLevelButtonDebug::SkipLevelPurchaseLocation, &Heard::OnLocation);
        op(SkipLevelButtonDebug::SkipLevelPurchaseStarted, &Heard::OnStarted);
        op(SkipLevelButtonDebug::SkipLevelRequested, &Heard::OnRequested);
        op(SkipLevelButtonDebug::SkipLevelPurchaseCompleted, &Heard::OnCompleted);
    }
};

// The shipped game from start-up to its first stage spawned, with the developer panel as an engine
// service and the preference store in memory.
class DebugTools : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    engine::Platform platform;
    engine::UiScreen screen{{720.0f, 1280.0f}};
    engine::MemoryPrefs prefs;
    engine::DevPanel panel;
    // Created in Boot rather than with the fixture, and declared after the services it is given
    // pointers to, so it is destroyed before them.
    std::optional<engine::Engine> engine;
    Heard heard;
    std::string message;

    void SetUp() override {
        // Comes before the assets are built, so that they don't start from what an earlier test
        // left in the helper.
        RemoteConfigHelper::ResetForTests();
        assets.emplace(store);
        ASSERT_TRUE(store.ok()) << store.Report();
        platform.ConfigureHeadless(1);
        prefs.SetInt("FTUE", 0);  // the stage waits for the start button
    }
    // Kept apart from SetUp so that a test can first store preferences, as the switches test does,
    // or choose a release build.
    void Boot(bool debugBuild = true) {
        platform.application.SetDebugBuild(debugBuild);
        engine.emplace();
        platform.Install(*engine);
        // Each service is registered under the type it is asked for by: the in-memory store goes
        // in as PrefsStore, not as MemoryPrefs. All of them are in place before the first scene
        // loads.
        engine->SetService<engine::PrefsStore>(&prefs);
        engine->SetService<engine::UiScreen>(&screen);
        engine->SetService<engine::di::AssetStore>(&store);
        engine->SetService<engine::DevPanel>(&panel);
        std::string error;
        const std::optional<NKPSettings> sdk = NKPSettings::Load(DefaultSdkSettings(), error);
        ASSERT_TRUE(sdk) << error;
        NKPSdk::Install(*engine, *sdk);
        GameScenes::Register(*engine, *assets);
        engine->LoadScene(GameScenes::kLoading, true);
        // Steps at most 1200 frames, 20 seconds of game time, and stops as soon as the stages
        // controller exists, so a load that never finishes fails below instead of hanging.
        for (int frame = 0; frame < 20 * 60 && !StagesController::Instance(); ++frame) engine->Frame(1.0 / 60);
        ASSERT_NE(StagesController::Instance(), nullptr) << "the main scene never loaded";
        // These frames run before the recorder subscribes, which keeps the first stage's own spawn
        // out of the list. The tests compare the whole list, so subscribing earlier would add
        // lines they don't expect.
        Frames(2);
        heard.Each([this](auto& event, auto handler) { event.Subscribe(&heard, handler); });
    }
    // GoogleTest calls this even when SetUp or the test body stopped at an ASSERT, so the engine
    // may not exist yet.
    void TearDown() override {
        heard.Each([this](auto& event, auto handler) { event.Unsubscribe(&heard, handler); });
        if (engine) engine->Shutdown();
        NKPSdk::Reset();
        // The events are static and outlive the fixture: a subscriber left behind would still be
        // called in the next test. The check has to come after the recorder, the engine and the
        // SDK have let go.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
    }
    // Steps one frame after the command, even a refused one, so that effects due on the next frame
    // are visible to the caller. The reply is left in message.
    bool Run(const std::string& command) {
        const bool done = panel.Run(command, message);
        Frames(1);
        return done;
    }
    int SkipLevelEvents() const {
        const auto& sent = NKPSdk::activity().events;
        return static_cast<int>(
            std::count_if(sent.begin(), sent.end(), [](const auto& e) { return e.name == "skipLevel"; }));
    }
};

TEST_F(DebugTools, TheChosenStageIsStoredAndIsTheNextOneSpawned) {
    Boot();
    ASSERT_TRUE(Run("stage 3")) << message;
    // The default of -1 tells a missing key from a stored stage, including stage 0.
    EXPECT_EQ(prefs.GetInt("Debug_Stage", -1), 3);
    ASSERT_TRUE(Run("spawn")) << message;
    // A single line shows that choosing the stage spawned nothing by itself; only the spawn
    // command did.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"spawn 3"}));
    ASSERT_TRUE(Run("stage none"));
    EXPECT_FALSE(prefs.HasKey("Debug_Stage"));
}

TEST_F(DebugTools, TheFreeSkipEndsTheStageAsSkippedWithoutGoldOnceEachTimeTheScreenOpens) {
    Boot();
    // Read after Boot, so gold granted during start-up would not be mistaken for a reward for the
    // skip.
    const int gold = prefs.GetInt("Gold", 0);
    ASSERT_TRUE(Run("open"));
    ASSERT_TRUE(Run("skip"));
    EXPECT_EQ(message, "stage skipped");
    // The stage flow, listening since the scene was built, finishes the stage inside the request.
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"location true", "started", "finished 0 true true", "requested", "completed"}));
    // A skipped stage still moves progress on, from stage 0 to 1.
    EXPECT_EQ(prefs.GetInt("Stage", 0), 1);
    EXPECT_EQ(prefs.GetInt("Gold", 0), gold);
    EXPECT_EQ(SkipLevelEvents(), 1);
    // Hidden until the screen opens again.
    heard.lines.clear();
    // The command still reports success the second time, so the empty list is what shows that no
    // second skip took place.
    ASSERT_TRUE(Run("skip"));
    EXPECT_TRUE(heard.lines.empty());
    ASSERT_TRUE(Run("close"));
    ASSERT_TRUE(Run("open"));
    // The list was cleared before the close, so this also shows that closing raises none of the
    // recorded events.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"location true"}));
}

TEST_F(DebugTools, TheSwitchesAreApplied) {
    // Has to be stored before Boot, so that the switches are built with the override already
    // there.
    prefs.SetInt("mid_interstitial", 1);  // an override stored by an earlier run
    Boot();
    const engine::DevPanel::Switch* stored = panel.FindSwitch("feature", "mid_interstitial");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->isOn());
    // One change stores every switch of the list, and the list reads the overrides first.
    ASSERT_TRUE(Run("feature more_fail on")) << message;
    for (const FeaturesDefinitions& f : assets->featuresList.featuresList) {
        // Features that are off must have a key as well: they are stored as 0, not left out.
        ASSERT_TRUE(prefs.HasKey(f.FeatureId)) << f.FeatureId;
        // On are the switch just turned and the earlier override. The rest are expected off, so a
        // feature shipped as on would have to be added here.
        const bool on = f.FeatureId == "more_fail" || f.FeatureId == "mid_interstitial";
        EXPECT_EQ(prefs.GetInt(f.FeatureId, -1), on ? 1 : 0) << f.FeatureId;
        EXPECT_EQ(assets->featuresList.IsFeatureEnabled(f.FeatureId, prefs), on) << f.FeatureId;
    }
    // The spare toggles past the list store nothing.
    const auto boards = engine->FindObjectsOfType<DebugFeaturesToggleWindow>(true);
    ASSERT_EQ(boards.size(), 1u);
    // Makes sure that the last toggle, used below, really lies past the end of the list.
    ASSERT_GT(boards[0]->featureToggles.size(), assets->featuresList.featuresList.size());
    // One real change stores every switch, so if the spare toggle caused a store, this deleted key
    // would come back.
    prefs.DeleteKey("more_fail");
    boards[0]->featureToggles.back()->SetIsOn(true);
    EXPECT_FALSE(prefs.HasKey("more_fail"));
    ASSERT_TRUE(Run("reset-features"));
    for (const FeaturesDefinitions& f : assets->featuresList.featuresList) EXPECT_FALSE(prefs.HasKey(f.FeatureId));
    EXPECT_FALSE(panel.FindSwitch("feature", "more_fail")->isOn());

    // The remote features of the run change in the one shared record.
    const bool before = assets->remoteConfig.IsFeatureEnabled("studio_profit_multiplier");
    // Asks for the opposite of the current value, so the test works whichever way the feature
    // ships.
    ASSERT_TRUE(Run(std::string("remote studio_profit_multiplier ") + (before ? "off" : "on")));
    EXPECT_EQ(assets->remoteConfig.IsFeatureEnabled("studio_profit_multiplier"), !before);
}

TEST_F(DebugTools, TheInspectorEditsTheSharedAssetsAndRefusesTextOfTheWrongType) {
    Boot();
    const auto lists = engine->FindObjectsOfType<ScriptableInspectorList>(true);
    ASSERT_EQ(lists.size(), 1u);
    ScriptableInspectorList* list = lists[0];
    // A heading per listed asset, in order, each with its fields.
    ASSERT_EQ(list->sections().size(), assets->scriptableInspector.configs.size());
    for (std::size_t i = 0; i < list->sections().size(); ++i) {
        EXPECT_EQ(list->sections()[i].name.label(), assets->scriptableInspector.configs[i]);
        EXPECT_FALSE(list->sections()[i].fields.empty()) << i;
    }
    ScriptableInspectorFieldWidget* income = list->FindField("gold", "plaqueRemovedIncome");
    ASSERT_NE(income, nullptr);
    const int before = assets->gold.plaqueRemovedIncome;
    // Refused text must leave the number as it was and explain itself in message; the accepted
    // "12" below then reaches the asset and the field's own text.
    EXPECT_FALSE(income->OnFieldEdited("lots", message));
    EXPECT_EQ(assets->gold.plaqueRemovedIncome, before);
    EXPECT_NE(message.find("expected a whole number"), std::string::npos) << message;
    EXPECT_TRUE(income->OnFieldEdited("12", message)) << message;
    EXPECT_EQ(assets->gold.plaqueRemovedIncome, 12);
    EXPECT_EQ(income->field(), "12");
    // The panel's commands edit the same records.
    EXPECT_FALSE(Run("set stages_control [1].stress high"));
    // Kept so that the last check can show 0.75 was not already the value; otherwise the edit
    // could pass without changing anything.
    const float stress = assets->stages_control[1].stress;
    ASSERT_TRUE(Run("set stages_control [1].stress 0.75")) << message;
    EXPECT_FLOAT_EQ(assets->stages_control[1].stress, 0.75f);
    EXPECT_NE(stress, 0.75f);
}

TEST_F(DebugTools, TheInspectorsRowsShowWhileThePanelIsOpen) {
    Boot();
    const auto lists = engine->FindObjectsOfType<ScriptableInspectorList>(true);
    ASSERT_EQ(lists.size(), 1u);
    // Only this object's own active flag is compared, following it from hidden after start-up, to
    // shown by open, to hidden again by close.
    engine::GameObject& scroll = lists[0]->gameObject();
    EXPECT_FALSE(scroll.activeSelf());
    ASSERT_TRUE(Run("open"));
    EXPECT_TRUE(scroll.activeSelf());
    ASSERT_TRUE(Run("close"));
    EXPECT_FALSE(scroll.activeSelf());
}

TEST_F(DebugTools, AReleaseBuildHidesTheDebugScreenAndLeavesThePanelEmpty) {
    Boot(false);
    const auto marked = engine->FindObjectsOfType<HideDebugOnProd>(true);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0]->gameObject().name(), "DebugCanvas");
    EXPECT_FALSE(marked[0]->gameObject().activeSelf());
    EXPECT_TRUE(panel.assets.empty());
    EXPECT_FALSE(Run("skip"));
    EXPECT_FALSE(Run("stage 2"));
    // The refused command must also leave no trace in the preferences.
    EXPECT_FALSE(prefs.HasKey("Debug_Stage"));
}

// Every shipped asset, saved as it is, loads back to the same values.
TEST(ShippedAssetsSaved, LoadBackUnchanged) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / "saved_assets";
    // Clears what a run that stopped at an ASSERT left behind, since the clean-up at the end is
    // then skipped. Removing a folder that doesn't exist is not an error.
    fs::remove_all(dir);
    // Starting from a full copy means the subfolders already exist when the assets are saved over
    // their files.
    fs::copy(DefaultAssetsDir(), dir, fs::copy_options::recursive);
    engine::di::AssetStore shipped{DefaultAssetsDir()};
    GameAssets original(shipped);
    for (const std::string& name : shipped.names()) {
        std::string error;
        ASSERT_TRUE(shipped.Save(name, dir / (name + ".json"), error)) << name << ": " << error;
    }
    engine::di::AssetStore saved{dir};
    GameAssets reloaded(saved);
    ASSERT_TRUE(saved.ok()) << saved.Report();
    ASSERT_EQ(saved.names(), shipped.names());
    // Compares the loaded values as JSON rather than the files' text, so differences in spacing or
    // layout don't count.
    for (const std::string& name : shipped.names())
        EXPECT_EQ(engine::di::ToJson(*saved.Inspect(name)), engine::di::ToJson(*shipped.Inspect(name))) << name;
    fs::remove_all(dir);
}

}  // namespace
