// The adverts: the wrapper's interstitial, rewarded and banner services in front of the SDK stand-in,
// and the pacing that decides when the game asks for an interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/economy/SkipLevelButton.h"
#include "game/services/AdsConfig.h"
#include "game/services/AdsController.h"
#include "game/services/RVUtils.h"
#include "game/services/RemoteConfig.h"
#include "game/wrapper/NKWBannersService.h"
#include "game/wrapper/NKWInterstitialsService.h"
#include "game/wrapper/NKWRewardedAdsService.h"
#include "game/wrapper/NKWrapper.h"
#include "game/wrapper/NetworkCheck.h"
#include "sdk/NKPCore.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

namespace {

using Kind = ToothIssueDefinition;

// Fixture that runs the two advert services and the AdsController on a headless engine. The tests
// change features, and the online state, after SetUp and expect the running controller to follow,
// so the bound objects must be the fixture's own members.
class Ads : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::LogCapture log;
    engine::di::Container container;
    AdsConfig config;
    RemoteConfig features;
    StageConfig stage;
    NKWInterstitialsService* interstitials = nullptr;
    NKWRewardedAdsService* rewarded = nullptr;
    AdsController* pacing = nullptr;

    // The SDK is installed and set up before the service components are added, and the scene with
    // the AdsController is loaded last, when the wrapper, the online state and the container are
    // all ready for it.
    void SetUp() override {
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        NKPSettings sdk;
        // With these settings an interstitial stays open for one second and a rewarded video for
        // two. The waits in the tests are built on those lengths.
        sdk.interstitials = {true, 0.0, 1.0};
        sdk.rewardedAds = {true, 0.0, 2.0};
        NKPSdk::Install(engine, sdk);
        NKPCore::Setup();
        engine::GameObject& wrapper = engine.persistentScene().CreateObject("NKWrapper");
        interstitials = &wrapper.AddComponent<NKWInterstitialsService>();
        rewarded = &wrapper.AddComponent<NKWRewardedAdsService>();
        // The wrapper keeps plain pointers to components the persistent scene owns, which is why
        // TearDown has to clear them.
        NKWrapper::SetInterstitials(interstitials);
        NKWrapper::SetRewardedAds(rewarded);
        SetOnline(true);
        features.configurableFeatures = {{"mid_interstitial", false}};
        container.Bind(config);
        container.Bind(features);
        engine.RegisterScene("Main", [this](engine::Scene& s) {
            s.SetContainer(&container);
            pacing = &s.CreateObject("AdsController").AddComponent<AdsController>();
        });
        engine.LoadScene("Main", true);
    }
    // The wrapper's pointers are cleared before Shutdown ends the objects they point to. The last
    // check catches a component that stayed subscribed: static events outlive the engine, so the
    // leftover would be called in the next test.
    void TearDown() override {
        NKWrapper::SetInterstitials(nullptr);
        NKWrapper::SetRewardedAds(nullptr);
        engine.Shutdown();
        NKPSdk::Reset();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    // Two places hold the online state, the SDK and the NetworkCheck of this engine. They are
    // changed together so that a test never has one online and the other offline.
    void SetOnline(bool online) {
        NKPSdk::SetOnline(online);
        NetworkCheck::Instance(engine)->_isConnected = online;
    }
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just
        // under a whole number loses no frame. Run(2.9) gives 174 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    // Locations of the adverts asked for since the SDK was last installed, in the order they were
    // requested.
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        for (const auto& r : NKPSdk::activity().showRequests) out.push_back(r.location);
        return out;
    }
};

TEST_F(Ads, EachPlaceHasItsLocationText) {
    struct Case {
        NKWInterLocations location;
        const char* text;
    };
    // Just PostLevel and Fail have texts of their own. The three other places share "NoLocation",
    // which is also what the mid-stage test sees in its requests.
    for (const Case& c : {Case{NKWInterLocations::PostLevel, "Post-Level"}, Case{NKWInterLocations::Fail, "Fail"},
                          Case{NKWInterLocations::MidLevel, "NoLocation"}, Case{NKWInterLocations::PreLevel, "NoLocation"},
                          Case{NKWInterLocations::ReplayLevel, "NoLocation"}})
        EXPECT_EQ(NKWInterstitialsService::LocationText(c.location), c.text);
}

TEST_F(Ads, CallbacksRunInOrderTheDelayAfterTheAdvertClosesEvenWithTheGamePaused) {
    std::vector<std::string> calls;
    // With the time scale at zero a delay counted in game time would never end, so the callbacks
    // can only arrive if the delay runs on real time.
    engine.time().SetTimeScale(0.0f);
    interstitials->ShowInterOnLocation(
        NKWInterLocations::PostLevel, [&] { calls.push_back("main"); }, [&] { calls.push_back("post"); }, 2.0f);
    // One second of advert and two of delay make the callbacks due at 3.0. This stops at 2.9, and
    // the next 0.3 passes the mark.
    Run(1.0 + 1.9);  // the advert takes a second, then two of real time pass
    EXPECT_TRUE(calls.empty());
    Run(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"main", "post"}));
    EXPECT_EQ(Requests(), std::vector<std::string>{"Post-Level"});
}

TEST_F(Ads, WithoutAnAdvertTheCallbacksRunAtOnce) {
    SetOnline(false);
    int calls = 0;
    // The five second delay belongs to an advert that was shown. Offline there is none, so both
    // callbacks have run by the time the call returns, without a single frame.
    interstitials->ShowInterOnLocation(NKWInterLocations::Fail, [&] { ++calls; }, [&] { ++calls; }, 5.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(Ads, AVideoClosedEarlyPaysNothingButCountsAsEnded) {
    NKPSdk::settings().rewardedOutcome = NKPSettings::RewardedOutcome::ClosedEarly;
    std::vector<bool> results;
    EXPECT_TRUE(RVUtils::CanShow());
    rewarded->ShowRewardedAds([&](bool watched) { results.push_back(watched); }, nullptr, nullptr, "location");
    Run(3.0);
    // One callback with false: the player gets no reward. isRvWatched is still true afterwards, so
    // it tells that a video ended and must not be read as proof that it was watched through.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(rewarded->isRvWatched);
}

TEST_F(Ads, OfflineNoVideoIsOfferedAndAskingForOneCallsNothingBack) {
    SetOnline(false);
    EXPECT_FALSE(RVUtils::CanShow());
    int called = 0;
    // Unlike an interstitial, which calls back at once when there is no advert, a refused video
    // leaves its callback uncalled. A caller that waits for the answer has to check CanShow first.
    rewarded->ShowRewardedAds([&](bool) { ++called; }, nullptr, nullptr, "location");
    Run(3.0);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(log.Contains("NKWrapper:: ShowRewardedAds: Not ready"));
    EXPECT_TRUE(Requests().empty());
}

TEST_F(Ads, TheStripIsTheBannerAndABorder) {
    // A banner of 100 gives a strip of 120, and a strip of 120 sits at y 50. Without a banner the
    // border goes too: zero and negative heights both give 0, not 20.
    EXPECT_EQ(NKWBannersService::StripHeight(100), 120.0f);
    EXPECT_EQ(NKWBannersService::StripY(120.0f), 50.0f);
    EXPECT_EQ(NKWBannersService::StripHeight(0), 0.0f);
    EXPECT_EQ(NKWBannersService::StripY(0.0f), 0.0f);
    EXPECT_EQ(NKWBannersService::StripHeight(-5), 0.0f);
}

TEST_F(Ads, AStageEndAsksForAnInterstitialAfterItsDelayUnlessItWasSkipped) {
    // The skipped case also has success set, which shows that skipping wins over the "Post-Level"
    // request a won stage would make.
    struct Case {
        const char* name;
        bool success, skipped;
        std::vector<std::string> requests;
    };
    for (const Case& c : {Case{"won", true, false, {"Post-Level"}}, Case{"lost or restarted", false, false, {"Fail"}},
                          Case{"skipped", true, true, {}}}) {
        SCOPED_TRACE(c.name);
        // Installing again with the same settings starts an empty request record, so each case
        // compares its own requests alone.
        NKPSdk::Install(engine, NKPSdk::settings());
        NKPCore::Setup();
        StagesController::StageFinished.Raise(0, c.success, c.skipped);
        // The checks at 2.9 and 3.1 seconds bracket a delay of three seconds between the end of
        // the stage and the request.
        Run(2.9);
        EXPECT_TRUE(Requests().empty());
        Run(0.2);
        EXPECT_EQ(Requests(), c.requests);
        Run(2.0);  // the advert closes
    }
}

TEST_F(Ads, BetweenCleaningStagesOnlyWithTheFeatureAndNotWhileSkipping) {
    auto change = [](Kind current, Kind previous) { TeethController::CleaningStageChanged.Raise(current, previous, 2); };
    // This is the same change that asks for an advert further down. The feature flag is the
    // difference being tested here.
    change(Kind::Caries, Kind::Plaque);
    EXPECT_TRUE(Requests().empty()) << "the feature is off";
    features.configurableFeatures = {{"mid_interstitial", true}};
    StagesController::StageStarted.Raise(0, stage);
    // A previous stage of None means nothing has been cleaned yet, so there is no pause between
    // two stages to fill.
    change(Kind::Plaque, Kind::None);  // the first cleaning stage opens
    EXPECT_TRUE(Requests().empty());
    change(Kind::Caries, Kind::Plaque);
    EXPECT_EQ(Requests(), std::vector<std::string>{"NoLocation"});
    // The one second advert closes here, so an open advert cannot be the reason that the next
    // changes ask for nothing.
    Run(2.0);
    // From the skip request on, stage changes ask for no advert. The next StageStarted lifts this,
    // as the second request at the end shows.
    SkipLevelButton::SkipLevelRequested.Raise();
    change(Kind::Braces, Kind::Caries);
    change(Kind::None, Kind::Braces);
    EXPECT_EQ(Requests().size(), 1u) << "nothing while the stage is skipped";
    StagesController::StageStarted.Raise(1, stage);
    change(Kind::Caries, Kind::Plaque);
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(Ads, OfflineADueAdvertIsOnlySaidToBeDue) {
    SetOnline(false);
    // Counts the event raised in place of a real advert. It lives on the test's stack, so it is
    // unsubscribed before the test ends, which the check in TearDown needs as well.
    struct Due {
        int n = 0;
        void On() { ++n; }
    } due;
    AdsController::FakeAdsShow.Subscribe(&due, &Due::On);
    StagesController::StageFinished.Raise(0, true, false);
    Run(3.5);
    AdsController::FakeAdsShow.Unsubscribe(&due, &Due::On);
    EXPECT_EQ(due.n, 1);
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
