/*
 * Steps an engine through fixed 1/60 s frames and checks which frame each SDK change lands in:
 * setup, the remote fetch, scheduled network drops, back presses. Tests pass JSON settings to
 * Install or Start, run frames, then read the results through the static NKP calls. Those calls
 * share state across tests, which is why the fixture resets it before and after each one. Settings
 * must be installed before Setup, and a listener has to subscribe before the frame whose report it
 * wants.
 */
#include "SdkFixture.h"

#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"

#include <ostream>
#include <vector>

namespace sdktest {
namespace {

// Notes each fetch report with the frame it came in.
struct FetchListener {
    engine::Engine& engine;
    std::vector<std::pair<std::int64_t, bool>> reports;
    explicit FetchListener(engine::Engine& e) : engine(e) {
        NKPAnalytics::OnRemoteFetchCompletedEvent.Subscribe(this, &FetchListener::OnFetch);
    }
    // The event is static and outlives this local object, so leaving the subscription in place
    // would let a later report call into a dead listener.
    ~FetchListener() { NKPAnalytics::OnRemoteFetchCompletedEvent.Unsubscribe(this, &FetchListener::OnFetch); }
    void OnFetch(bool ok) { reports.emplace_back(engine.time().frameCount(), ok); }
};

TEST_F(SdkTest, SetupWithoutInstallSaysSoAndStartsNothing) {
    NKPCore::Setup();
    EXPECT_TRUE(log.Contains("NKPCore:: Setup: the SDK is not installed"));
    EXPECT_FALSE(NKPCore::IsInitialized());
    EXPECT_EQ(engine.Find(NKPCore::kObjectName), nullptr);
}

TEST_F(SdkTest, NothingRunsBeforeSetup) {
    // Both timers are due at 0.1 s and the test runs 120 frames, or 2 s. Had the clock started at
    // Install, the fetch would be complete and the network down by the time of the checks.
    Install(R"({"remoteConfig": {"fetchCompletesAfter": 0.1, "values": {"k": "v"}},
                "network": {"schedule": [{"at": 0.1, "online": false}]},
                "interstitials": {"ready": true}})");
    FetchListener listener(engine);
    Frames(120);
    EXPECT_FALSE(NKPAnalytics::IsRemoteFetchComplete());
    EXPECT_EQ(NKPAnalytics::GetStringValue("k"), "");
    EXPECT_TRUE(NKPCore::IsConnectedToTheInternet());
    EXPECT_FALSE(NKPInterstitials::IsReady());
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_FALSE(NKPCore::IsInitialized());
}

TEST_F(SdkTest, SetupMakesOneCoreObjectThatSurvivesSceneLoads) {
    engine.RegisterScene("Main", [](engine::Scene& scene) { scene.CreateObject("Camera"); });
    engine.LoadScene("Main", true);
    Install("{}");
    NKPCore::Setup();
    // The repeated call must not build a second core object; the object count of 1 at the end
    // would become 2 if it did.
    NKPCore::Setup();
    engine.LoadScene("Main");
    Frames(2);
    EXPECT_TRUE(NKPCore::IsInitialized());
    engine::GameObject* core = engine.Find(NKPCore::kObjectName);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(&core->scene(), &engine.persistentScene());
    EXPECT_EQ(engine.persistentScene().objectCount(), 1u);
}

// Starts the SDK from inside a frame, early enough for the core object to be updated in it too.
struct SetupInStart : engine::Component {
    void Start() override { NKPCore::Setup(); }
};

TEST_F(SdkTest, SetupDuringAFrameStartsTheClockWithTheNextFrame) {
    Install(R"({"remoteConfig": {"fetchCompletesAfter": 1.5}})");
    // The wrapper's Start calls Setup while frame 1 is already running, unlike the other tests,
    // which call it between frames.
    engine.persistentScene().CreateObject("wrapper").AddComponent<SetupInStart>();
    const int frame = FramesUntil([] { return NKPAnalytics::IsRemoteFetchComplete(); }, 600);
    EXPECT_EQ(frame, 91);  // set up in frame 1, then 90 frames
}

TEST_F(SdkTest, CoreObjectGoneMeansNotInitializedAndTheClockStops) {
    Start("{}");
    Frames(6);
    // Time is read before the destroy so that the check below measures only what is added later:
    // one frame's worth, although six are run.
    const double before = NKPSdk::now();
    engine.persistentScene().Destroy(*engine.Find(NKPCore::kObjectName));
    Frames(6);
    EXPECT_FALSE(NKPCore::IsInitialized());
    EXPECT_NEAR(NKPSdk::now(), before + kFrame, 1e-6);  // the destroying frame still ticked
}

struct FetchCase {
    const char* name;
    const char* remote;  // the remoteConfig group
    float timeScale;
    std::int64_t frame;  // the frame the fetch completes in; -1: never
};
// GoogleTest finds this by argument lookup and prints the case name on failure, where it would
// otherwise dump the struct's raw bytes.
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

class FetchCompletion : public SdkTest, public ::testing::WithParamInterface<FetchCase> {};

// The expected frame is the delay times 60, whatever the time scale: 1.5 s gives frame 90, and 1 s
// at scale 0 still gives frame 60.
TEST_P(FetchCompletion, AtItsDelayOnRealTime) {
    const FetchCase& c = GetParam();
    Start(std::string(R"({"remoteConfig": )") + c.remote + "}");
    engine.time().SetTimeScale(c.timeScale);
    // Subscribed before any frame runs, since a delay of 0 completes in frame 1 and its report
    // would otherwise be missed.
    FetchListener listener(engine);
    // The limit of 600 frames is 10 s, well past the longest delay here. When it runs out the
    // result is -1, which is also how a case says "never".
    const int frame = FramesUntil([] { return NKPAnalytics::IsRemoteFetchComplete(); }, 600);
    EXPECT_EQ(frame, c.frame);
    if (c.frame < 0) {
        EXPECT_TRUE(listener.reports.empty());
        EXPECT_EQ(NKPAnalytics::GetStringValue("mid_interstitial"), "");
        return;
    }
    // Raised once, in the frame the fetch completed; values only from then on.
    ASSERT_EQ(listener.reports.size(), 1u);
    // The listener records the engine's own frame count, which equals the loop's count only
    // because no frame ran before FramesUntil.
    EXPECT_EQ(listener.reports[0], std::make_pair(c.frame, true));
    EXPECT_EQ(NKPAnalytics::GetStringValue("mid_interstitial"), "true");
    EXPECT_EQ(NKPAnalytics::GetStringValue("absent"), "");
    // Another 5 s of frames would expose a report that repeats after completion.
    Frames(300);
    EXPECT_EQ(listener.reports.size(), 1u);
}

// The name of each case becomes part of the test's name, so it must be unique and use only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FetchCompletion,
    ::testing::Values(FetchCase{"AfterOneAndAHalfSeconds",
                                R"({"fetchCompletesAfter": 1.5, "values": {"mid_interstitial": "true"}})", 1.0f, 90},
                      FetchCase{"ZeroMeansTheFirstFrame",
                                R"({"fetchCompletesAfter": 0, "values": {"mid_interstitial": "true"}})", 1.0f, 1},
                      FetchCase{"WhileTheGameIsPaused",
                                R"({"fetchCompletesAfter": 1, "values": {"mid_interstitial": "true"}})", 0.0f, 60},
                      FetchCase{"NullIsNever",
                                R"({"fetchCompletesAfter": null, "values": {"mid_interstitial": "true"}})", 1.0f, -1},
                      FetchCase{"AbsentIsNever", R"({"values": {"mid_interstitial": "true"}})", 1.0f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The entries are listed latest first on purpose. They must still apply in time order: offline at
// 0.5 s (frame 30), online at 1.0 s (frame 60).
TEST_F(SdkTest, NetworkFollowsItsScheduleAndPinsTheDevice) {
    engine::Reachability reachability;
    engine.SetService(&reachability);
    Start(R"({"network": {"online": true, "schedule": [{"at": 1.0, "online": true}, {"at": 0.5, "online": false}]}})");
    EXPECT_TRUE(reachability.isReachable());
    std::vector<std::int64_t> changes;
    bool last = NKPCore::IsConnectedToTheInternet();
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kFrame);
        // Only a difference from the previous frame is stored, so a stray flip would add an entry
        // and break the exact match with {30, 60}.
        if (NKPCore::IsConnectedToTheInternet() != last) changes.push_back(engine.time().frameCount());
        last = NKPCore::IsConnectedToTheInternet();
        ASSERT_EQ(reachability.isReachable(), last) << "frame " << engine.time().frameCount();
    }
    EXPECT_EQ(changes, (std::vector<std::int64_t>{30, 60}));
}

TEST_F(SdkTest, WithoutANetworkSettingTheDeviceDecides) {
    engine::Reachability reachability;
    reachability.SetOverride(engine::NetworkReachability::NotReachable);
    engine.SetService(&reachability);
    Start(R"({"interstitials": {"ready": true}})");
    // No frame has run since Start, so the device's state has to show through at once, both here
    // and after the override changes below.
    EXPECT_FALSE(NKPCore::IsConnectedToTheInternet());
    EXPECT_FALSE(NKPInterstitials::IsReady());
    reachability.SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(NKPCore::IsConnectedToTheInternet());
    // With no network group, the SDK must leave the device's override as the test set it.
    EXPECT_EQ(reachability.overrideValue(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(SdkTest, OfflineFromTheStart) {
    Start(R"({"network": {"online": false}})");
    EXPECT_FALSE(NKPCore::IsConnectedToTheInternet());
    NKPSdk::SetOnline(true);
    EXPECT_TRUE(NKPCore::IsConnectedToTheInternet());
}

TEST_F(SdkTest, BackPressIsConsumedAsConfigured) {
    Start(R"({"backPressConsumed": true})");
    EXPECT_TRUE(NKPCore::OnBackPressed());
    // The settings are changed in place after Setup, and the very next press must follow the new
    // value. Both presses are counted, consumed or not, hence 2.
    NKPSdk::settings().backPressConsumed = false;
    EXPECT_FALSE(NKPCore::OnBackPressed());
    EXPECT_EQ(NKPSdk::activity().backPresses, 2);
}

}  // namespace
}  // namespace sdktest
