// The game's start-up as a player meets it: the loading scene starts the publisher services, waits for
// remote configuration, opens the main scene, and the first stage is spawned.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "content/scenes/LoadingScene.h"
#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"
#include "engine/events/StaticEvent.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/ClientView.h"
#include "game/core/ClientsSpawner.h"
#include "game/core/FacesController.h"
#include "game/core/StagesController.h"
#include "game/services/RemoteConfigHelper.h"
#include "game/stress/ClientAnimationController.h"
#include "game/wrapper/NKWrapper.h"
#include "sdk/NKPSdk.h"

namespace {

// Records what the start-up raised and when, on the engine's clock. An empty optional means the
// event has not come; a repeated event overwrites the earlier record. The handlers are registered
// by this object's address, so it has to stay where it is until they are unsubscribed.
struct Moments {
    std::optional<double> ready;
    std::optional<double> spawn;
    std::optional<double> started;
    // -1 stands for no spawn yet, which keeps it apart from stage 0, the first of the list.
    int spawnedStage = -1;
    std::string faceClient;  // the client whose face was spawned last
    // The handlers that record a time dereference this without a check, so Launch sets it before
    // it subscribes them.
    const engine::Engine* engine = nullptr;
    void OnReady() { ready = engine->time().time(); }
    void OnSpawn(int stage, const StageConfig&) {
        spawn = engine->time().time();
        spawnedStage = stage;
    }
    void OnStarted(int, const StageConfig&) { started = engine->time().time(); }
    void OnFaceSpawned(Face*, const StageConfig& config) {
        // A config without a resolved client records an empty name, so a test expecting a client
        // fails on the comparison and not on a null pointer.
        faceClient = config.clientConfig ? config.clientConfig->name : "";
    }
};

// Runs the real start-up headless, with simulated time. Launch wires everything and plays the
// frames; the tests then read moments, log, prefs and assets. The engine is declared last, so it
// is destroyed before the members it was given pointers or references to.
class StartUp : public ::testing::Test {
protected:
    // Belongs to the fixture and not to an engine, so a second launch in the same test reads what
    // the first one saved.
    engine::MemoryPrefs prefs;
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    engine::Platform platform;
    engine::LogCapture log;
    Moments moments;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        RemoteConfigHelper::ResetForTests();
        assets.emplace(store);
        ASSERT_TRUE(store.ok()) << store.Report();
    }
    // Also called by hand between two launches in one test. The recorder's handlers go first, so
    // nothing raised during shutdown reaches it.
    void TearDown() override {
        NKWrapper::NKWrapperReady.Unsubscribe(&moments, &Moments::OnReady);
        StagesController::RequestStageSpawn.Unsubscribe(&moments, &Moments::OnSpawn);
        StagesController::StageStarted.Unsubscribe(&moments, &Moments::OnStarted);
        FacesController::FaceSpawned.Unsubscribe(&moments, &Moments::OnFaceSpawned);
        // The engine is still null when SetUp's assertion fails, since gtest runs TearDown even
        // then.
        if (engine) engine->Shutdown();
        engine.reset();
        NKPSdk::Reset();
        // Checked last, once the engine and its scenes are gone: a subscriber still listed here
        // belongs to an object that did not unsubscribe and would carry over into the next test.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // `made` may bring an engine with services of the test's own already set.
    void Launch(NKPSettings settings, double seconds, std::unique_ptr<engine::Engine> made = nullptr) {
        engine = made ? std::move(made) : std::make_unique<engine::Engine>();
        platform.ConfigureHeadless(3);
        platform.Install(*engine);
        engine->SetService<engine::PrefsStore>(&prefs);
        NKPSdk::Install(*engine, std::move(settings));
        moments.engine = engine.get();
        // Subscribed before any scene loads, so events raised while loading are recorded too.
        NKWrapper::NKWrapperReady.Subscribe(&moments, &Moments::OnReady);
        StagesController::RequestStageSpawn.Subscribe(&moments, &Moments::OnSpawn);
        StagesController::StageStarted.Subscribe(&moments, &Moments::OnStarted);
        FacesController::FaceSpawned.Subscribe(&moments, &Moments::OnFaceSpawned);
        GameScenes::Register(*engine, *assets);
        engine->LoadScene(GameScenes::kLoading, true);
        // Steps simulated time, not the wall clock: 6.0 seconds is 360 frames of 1/60 s. A
        // fraction of a frame is dropped.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Frame(1.0 / 60);
    }
};

TEST_F(StartUp, FetchThatNeverCompletesIsGivenUpAfterFourSeconds) {
    NKPSettings settings;
    // An empty optional means the fetch does not complete at all. The six seconds played leave two
    // after the four-second limit for the main scene to open and spawn its stage.
    settings.fetchCompletesAfter.reset();
    Launch(settings, 6.0);
    ASSERT_TRUE(moments.ready);
    // The tolerance of 0.05 s is three frames at 60 per second.
    EXPECT_NEAR(*moments.ready, 4.0, 0.05);
    EXPECT_TRUE(log.Contains("RemoteConfigHelper:: OnRemoteConfigTimeout"));
    ASSERT_TRUE(moments.spawn);
    // Equality is allowed because both moments may fall in the same frame, where the engine's
    // clock reads the same.
    EXPECT_GE(*moments.spawn, *moments.ready);
    EXPECT_EQ(moments.spawnedStage, 0);
    EXPECT_EQ(engine->activeScene()->name(), "Main");
}

TEST_F(StartUp, CompletedFetchIsReadyAtTheNextPollAndAppliesRemoteValues) {
    NKPSettings settings;
    settings.fetchCompletesAfter = 1.5;
    // The spaces and capitals are deliberate: a remote value has to be trimmed and read without
    // regard to case to switch the feature on.
    settings.remoteValues["mid_interstitial"] = " TRUE ";
    Launch(settings, 3.0);
    ASSERT_TRUE(moments.ready);
    // Far below the four-second limit, so it was the completed fetch and not the timeout that made
    // the wrapper ready.
    EXPECT_LT(*moments.ready, 2.0);
    EXPECT_TRUE(assets->remoteConfig.IsFeatureEnabled("mid_interstitial"));
    EXPECT_TRUE(log.Contains("RemoteConfigHelper:: RemoteConfig: OnRemoteConfigReady - True"));
}

TEST_F(StartUp, AStageKeepsTheClientItNamesWhicheverClientListIsActive) {
    // The animal list has no Mia, whom the first stage names.
    ASSERT_EQ(assets->stages_control.at(0).client, "Mia");
    NKPSettings settings;
    settings.fetchCompletesAfter = 0.5;
    settings.remoteValues["animal_clients"] = "true";
    Launch(settings, 2.0);
    ASSERT_TRUE(moments.spawn);
    EXPECT_EQ(moments.faceClient, "Mia");
    // Playing the stage must not write another client into the shared stage data.
    EXPECT_EQ(assets->stages_control.at(0).client, "Mia");
}

// The stage's client shows in the main menu, beside the stress meter, on the result screen and in the
// new-client popup, in the client's own colours, each figure with the moods of its place.
TEST_F(StartUp, TheClientsFigureShowsInTheMainMenuAndBesideTheStressMeter) {
    NKPSettings settings;
    settings.fetchCompletesAfter = 0.5;
    Launch(settings, 2.0);
    const engine::Color mia = assets->templates.FindMaterial("skin_light")->color();
    const std::vector<ClientsSpawner*> spawners = engine->FindObjectsOfType<ClientsSpawner>(true);
    // Name of the box the spawner sits in, and its roles: main menu, stress meter.
    const std::map<std::string, std::pair<bool, bool>> expected = {{"ClientFigure", {true, false}},
                                                                   {"StressClient", {false, true}},
                                                                   {"ResultClient", {false, false}},
                                                                   {"NewClientFigure", {true, false}}};
    ASSERT_EQ(spawners.size(), expected.size());
    for (const ClientsSpawner* spawner : spawners) {
        const std::string box = spawner->transform().parent()->gameObject().name();
        SCOPED_TRACE(box);
        // Stops on an unknown box before the lookups below, where at() would throw.
        ASSERT_TRUE(expected.count(box));
        EXPECT_EQ(spawner->isMainMenu, expected.at(box).first);
        EXPECT_EQ(spawner->isStressMeter, expected.at(box).second);
        const engine::GameObject* figure = spawner->spawnedClient();
        ASSERT_TRUE(figure);
        EXPECT_TRUE(figure->GetComponent<ClientView>());
        const auto* moods = figure->GetComponent<ClientAnimationController>();
        ASSERT_TRUE(moods);
        // The figure's controller carries its own copy of the two roles, so this checks that the
        // spawner's flags reached it.
        EXPECT_EQ(moods->isInMainMenu(), spawner->isMainMenu);
        EXPECT_EQ(moods->isStressMeter(), spawner->isStressMeter);
        const engine::Transform* head = figure->transform().Find("Head");
        ASSERT_TRUE(head);
        EXPECT_EQ(head->gameObject().GetComponent<engine::Image>()->color(), mia);
    }
}

TEST_F(StartUp, FirstRunStartsTheFirstStageAndLaterRunsWait) {
    Launch(NKPSettings{}, 5.0);
    EXPECT_TRUE(moments.started);
    // The default asked for is 1, so reading 0 proves that the first run wrote the key.
    EXPECT_EQ(prefs.GetInt("FTUE", 1), 0);
    TearDown();
    // Without this the start recorded by the first run would remain and fail the last check.
    // Assigning in place keeps the recorder's address.
    moments = Moments{};
    // SetUp does not run again between the two launches, so its reset is repeated here.
    RemoteConfigHelper::ResetForTests();
    Launch(NKPSettings{}, 5.0);
    EXPECT_TRUE(moments.spawn);
    EXPECT_FALSE(moments.started);
}

// Builds the scene by hand because Launch registers the game's own scenes and takes no scene name
// to leave empty.
TEST_F(StartUp, LoaderWithoutASceneNameStaysInTheLoadingScene) {
    engine = std::make_unique<engine::Engine>();
    platform.ConfigureHeadless(3);
    platform.Install(*engine);
    engine->SetService<engine::PrefsStore>(&prefs);
    NKPSdk::Install(*engine, NKPSettings{});
    engine->RegisterScene("Loading", [this](engine::Scene& s) { BuildLoadingScene(s, *assets, ""); });
    engine->LoadScene("Loading", true);
    // 300 frames are five seconds, past the four-second limit on the fetch, so the loader is not
    // merely still waiting for it.
    for (int i = 0; i < 300; ++i) engine->Frame(1.0 / 60);
    EXPECT_TRUE(log.Contains("Loader::OnNKPCoreInitialize:: Missing Main Scene Name in Loader"));
    EXPECT_EQ(engine->activeScene()->name(), "Loading");
}

TEST_F(StartUp, LoadingTheFirstSceneAgainLeavesOneWrapper) {
    Launch(NKPSettings{}, 5.0);
    // The wrapper of the first launch is still alive when the scene is built again, so the new
    // scene's wrapper is the surplus one.
    engine->LoadScene(GameScenes::kLoading);
    engine->Frame(1.0 / 60);
    engine->Frame(1.0 / 60);
    EXPECT_EQ(engine->FindObjectsOfType<NKWrapper>().size(), 1u);
    EXPECT_TRUE(log.Contains("More than 1 singleton exists: NKWrapper"));
}

}  // namespace

// With the shipped remote configuration reminders are on: the main scene hands the device the shipped
// reminders a full interval ahead (not the one kept for a player who can afford a skin).
TEST_F(StartUp, TheShippedRemindersAreScheduledOnTheDevice) {
    engine::LocalNotifications device(prefs);
    NKPSettings settings;
    settings.fetchCompletesAfter = 0.5;
    engine = std::make_unique<engine::Engine>();
    // Set before Launch because the main scene schedules its reminders while Launch is playing
    // frames.
    engine->SetService<engine::LocalNotifications>(&device);
    Launch(settings, 2.0, std::move(engine));
    std::vector<std::string> titles;
    for (const engine::LocalNotification& n : device.scheduled()) titles.push_back(n.title);
    std::vector<std::string> expected;
    for (const LocalNotificationData& n : assets->localNotifications.notifications)
        if (n.isActive && !n.usingPrecondition) expected.push_back(n.title);
    // Two empty lists would compare equal, so the test first makes sure there is something to
    // schedule.
    EXPECT_FALSE(expected.empty());
    // Compares order as well as content: the device holds the reminders in the order of the
    // configuration.
    EXPECT_EQ(titles, expected);
}

// Needs no engine or scene, so it loads its own assets without the fixture. The values are spoiled
// in memory after a successful load, then checked again.
TEST(ShippedReminders, AReminderDueAtOnceOrANamelessChannelIsReportedAtLoad) {
    engine::di::AssetStore store{DefaultAssetsDir()};
    GameAssets assets(store);
    ASSERT_TRUE(store.ok()) << store.Report();
    assets.localNotifications.notifications.at(1).hoursInterval = 0;
    assets.localNotifications.channelId.clear();
    // The exact list also shows that the rest of the shipped data raises no problem, and that
    // notifications are reported before the channel.
    EXPECT_EQ(
        assets.ReferenceProblems(),
        (std::vector<std::string>{"local_notifications.json: notifications[1].hoursInterval: must be at least 1, got 0",
                                  "local_notifications.json: channelId: must not be empty"}));
}
