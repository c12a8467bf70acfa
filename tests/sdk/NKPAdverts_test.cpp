/*
 * Drives the SDK's adverts, banner, native campaign, privacy screen and rating popup from JSON
 * settings and checks what their callers hear and when. A test starts the SDK with its settings,
 * shows something, then runs frames, since timed closes and banner reports arrive on later frames.
 * Callbacks are collected with their frame numbers and compared with the SDK's own activity
 * record, which also holds refused requests. The advert tests run one body over a table of cases
 * for refused, shown and silent adverts, and a fake presenter takes the place of the timed close.
 */
#include "SdkFixture.h"

#include <ostream>
#include <vector>

namespace sdktest {
namespace {

// What came back from one Show, with the frame of each call.
struct Outcome {
    // The two lists run side by side: results[i] arrived in frame frames[i]. Both stay empty when
    // nobody called back.
    std::vector<bool> results;
    std::vector<std::int64_t> frames;
};

class AdvertTest : public SdkTest {
protected:
    bool IsReady(NKPAdFormat format) {
        // There is no default, so a compiler can warn when a format is added and not handled here.
        // The return after the switch covers values outside the enum.
        switch (format) {
            case NKPAdFormat::Interstitial:
                return NKPInterstitials::IsReady();
            case NKPAdFormat::Rewarded:
                return NKPRewardedAds::IsReady();
            case NKPAdFormat::Promotion:
                return NKPPromotion::IsReady();
        }
        return false;
    }
    // Interstitials and the promotion stand report a close as `true`.
    void Show(NKPAdFormat format, Outcome& out, const std::string& location = "Post-Level") {
        // The callback outlives this call, so note is copied into the lambdas below. It refers to
        // out, which must therefore stay alive for as long as the test runs frames.
        auto note = [this, &out](bool watched) {
            out.results.push_back(watched);
            out.frames.push_back(engine.time().frameCount());
        };
        switch (format) {
            case NKPAdFormat::Interstitial:
                NKPInterstitials::Show(location, [note] { note(true); });
                break;
            case NKPAdFormat::Rewarded:
                NKPRewardedAds::Show(location, note);
                break;
            case NKPAdFormat::Promotion:
                NKPPromotion::ShowStand(location, [note] { note(true); });
                break;
        }
    }
};

struct RefusedCase {
    const char* name;
    NKPAdFormat format;
    const char* settings;
};
// GoogleTest prints the parameter through this function when a case fails; without it the struct
// would appear as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedAdverts : public AdvertTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAdverts, DoNothingAndNeverCallBack) {
    Start(GetParam().settings);
    // One second is past the 0.5 s at which one case goes offline, yet well short of the 5 s
    // another needs to become ready.
    Frames(60);
    EXPECT_FALSE(IsReady(GetParam().format));
    Outcome outcome;
    Show(GetParam().format, outcome, "Fail");
    // Ten more seconds take the late rewarded advert past its ready time, which shows that a
    // refused request is not queued and played later.
    Frames(600);
    EXPECT_TRUE(outcome.results.empty());
    // The request is recorded even though it was refused; the false at the end marks that.
    const std::vector<NKPSdkActivity::ShowRequest> requests{{GetParam().format, "Fail", false}};
    EXPECT_EQ(NKPSdk::activity().showRequests, requests);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedAdverts,
    ::testing::Values(
        RefusedCase{"InterstitialNotReady", NKPAdFormat::Interstitial,
                    R"({"interstitials": {"ready": false, "duration": 1}})"},
        RefusedCase{"RewardedBeforeItsReadyTime", NKPAdFormat::Rewarded,
                    R"({"rewardedAds": {"ready": true, "readyAfter": 5}})"},
        RefusedCase{"RewardedWhileOffline", NKPAdFormat::Rewarded,
                    R"({"network": {"online": false}, "rewardedAds": {"ready": true}})"},
        RefusedCase{"InterstitialAfterGoingOffline", NKPAdFormat::Interstitial,
                    R"({"network": {"schedule": [{"at": 0.5, "online": false}]}, "interstitials": {"ready": true}})"},
        RefusedCase{"PromotionNotReady", NKPAdFormat::Promotion, R"({})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShownCase {
    const char* name;
    NKPAdFormat format;
    const char* settings;
    // The duration in seconds times 60 frames, so 3 s gives 180. A duration of 0 still takes one
    // frame.
    int framesToClose;  // after the frame the advert was shown in
    bool result;
};
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownAdverts : public AdvertTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownAdverts, CallBackOnceAfterTheirDuration) {
    const ShownCase& c = GetParam();
    Start(c.settings);
    // FramesUntil waits for readiness, which one case reaches only after a second. A negative
    // result would mean the 600 frames ran out.
    ASSERT_GE(FramesUntil([&] { return IsReady(c.format); }, 600), 0);
    const std::int64_t shownIn = engine.time().frameCount();
    Outcome outcome, second;
    Show(c.format, outcome);
    // Once on screen it is no longer available, and a second show is refused.
    EXPECT_FALSE(IsReady(c.format));
    Show(c.format, second);
    // Stops one frame short of the close. With 180 that is 179 frames without a callback, so the
    // next frame is the first that may deliver one; with 1 no frame runs here.
    Frames(c.framesToClose - 1);
    EXPECT_TRUE(outcome.results.empty());
    Frames(600);
    EXPECT_EQ(outcome.results, std::vector<bool>{c.result});
    EXPECT_EQ(outcome.frames, std::vector<std::int64_t>{shownIn + c.framesToClose});
    EXPECT_TRUE(second.results.empty());
    // Closing makes the format available again, so a refusal lasts no longer than the advert on
    // screen.
    EXPECT_TRUE(IsReady(c.format));
    // Two shows were asked for and one end is recorded, because the refused one never opened.
    const std::vector<NKPSdkActivity::AdvertEnd> ends{{c.format, c.result}};
    EXPECT_EQ(NKPSdk::activity().advertEnds, ends);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownAdverts,
    ::testing::Values(ShownCase{"Interstitial", NKPAdFormat::Interstitial,
                                R"({"interstitials": {"ready": true, "duration": 3}})", 180, true},
                      ShownCase{"RewardedWatched", NKPAdFormat::Rewarded,
                                R"({"rewardedAds": {"ready": true, "duration": 5, "outcome": "watched"}})", 300, true},
                      ShownCase{"RewardedClosedEarly", NKPAdFormat::Rewarded,
                                R"({"rewardedAds": {"ready": true, "duration": 5, "outcome": "closed_early"}})", 300,
                                false},
                      ShownCase{"RewardedReadyLaterClosesNextFrame", NKPAdFormat::Rewarded,
                                R"({"rewardedAds": {"ready": true, "readyAfter": 1, "duration": 0}})", 1, true},
                      ShownCase{"PromotionStand", NKPAdFormat::Promotion,
                                R"({"promotion": {"ready": true, "duration": 2}})", 120, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A broken SDK that loses its callbacks: the advert shows and goes away, and its caller never hears.
struct SilentCase {
    const char* name;
    NKPAdFormat format;
    const char* settings;
};
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class SilentAdverts : public AdvertTest, public ::testing::WithParamInterface<SilentCase> {};

// The caller can't tell this from an advert that is still open. Readiness is the sign that it has
// closed, so code that waits for the callback alone would wait for good.
TEST_P(SilentAdverts, CloseWithoutCallingBack) {
    const SilentCase& c = GetParam();
    Start(c.settings);
    ASSERT_GE(FramesUntil([&] { return IsReady(c.format); }, 600), 0);
    Outcome outcome;
    Show(c.format, outcome);
    EXPECT_FALSE(IsReady(c.format)) << "on screen";
    Frames(600);
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_TRUE(IsReady(c.format)) << "closed, so the next one can show";
    // An end is not recorded when the callback is lost, although the request below is marked as
    // accepted.
    EXPECT_TRUE(NKPSdk::activity().advertEnds.empty());
    const std::vector<NKPSdkActivity::ShowRequest> requests{{c.format, "Post-Level", true}};
    EXPECT_EQ(NKPSdk::activity().showRequests, requests);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentAdverts,
    ::testing::Values(SilentCase{"RewardedWatched", NKPAdFormat::Rewarded,
                                 R"({"rewardedAds": {"ready": true, "duration": 1, "callsBack": false}})"},
                      SilentCase{"RewardedClosedEarly", NKPAdFormat::Rewarded,
                                 R"({"rewardedAds": {"ready": true, "duration": 1, "outcome": "closed_early",
                                                     "callsBack": false}})"},
                      SilentCase{"Interstitial", NKPAdFormat::Interstitial,
                                 R"({"interstitials": {"ready": true, "duration": 0, "callsBack": false}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stands in for the desktop overlay: keeps what it was asked to show and closes when told.
struct FakePresenter : NKPAdPresenter {
    std::vector<NKPAdShow> shown;
    // Each Present overwrites this, so a test that needs the close of an earlier advert has to
    // copy it before showing the next.
    std::function<void(bool)> close;
    void Present(const NKPAdShow& ad, std::function<void(bool)> closed) override {
        shown.push_back(ad);
        close = std::move(closed);
    }
};

class PresentedAdverts : public AdvertTest {
protected:
    FakePresenter presenter;
    void SetUp() override {
        AdvertTest::SetUp();
        Start(R"({"rewardedAds": {"ready": true, "duration": 5, "outcome": "watched"}})");
        // The presenter is set after Start, and the tests that call Start again set it again
        // before they show anything.
        NKPSdk::SetAdPresenter(&presenter);
    }
};

TEST_F(PresentedAdverts, ThePlayersChoiceIsReportedOnce) {
    Outcome outcome;
    Show(NKPAdFormat::Rewarded, outcome, "location");
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].format, NKPAdFormat::Rewarded);
    EXPECT_EQ(presenter.shown[0].location, "location");
    EXPECT_DOUBLE_EQ(presenter.shown[0].duration, 5.0);
    Frames(600);  // no timed close while a presenter shows it
    EXPECT_TRUE(outcome.results.empty());
    // The first choice wins. The second call comes after the advert has closed and must not add a
    // result, so the list holds a single false.
    presenter.close(false);
    presenter.close(true);
    EXPECT_EQ(outcome.results, std::vector<bool>{false});
    EXPECT_TRUE(NKPRewardedAds::IsReady());
}

TEST_F(PresentedAdverts, ASilentSdkDropsThePlayersChoice) {
    Start(R"({"rewardedAds": {"ready": true, "duration": 5, "callsBack": false}})");
    NKPSdk::SetAdPresenter(&presenter);
    Outcome outcome;
    Show(NKPAdFormat::Rewarded, outcome);
    // Checks that Present was reached and stored a function; calling an empty one would throw.
    ASSERT_TRUE(presenter.close);
    presenter.close(true);
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_TRUE(NKPRewardedAds::IsReady());
}

TEST_F(PresentedAdverts, ACloseAfterAResetReachesNobody) {
    Outcome outcome;
    Show(NKPAdFormat::Rewarded, outcome);
    ASSERT_TRUE(presenter.close);
    Start(R"({"rewardedAds": {"ready": true}})");
    NKPSdk::SetAdPresenter(&presenter);
    Outcome later;
    // Copied now because the Show below replaces presenter.close with the second advert's
    // function.
    auto stale = presenter.close;
    Show(NKPAdFormat::Rewarded, later);
    // The old close must not reach the first caller, whose SDK run has ended, nor close the second
    // advert, which is on screen at this moment.
    stale(true);
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_TRUE(later.results.empty());
}

// Notes the heights the banner reports, with their frames.
struct BannerListener {
    engine::Engine& engine;
    std::vector<std::pair<std::int64_t, int>> reports;
    explicit BannerListener(engine::Engine& e) : engine(e) {
        // The event is static and keeps this pointer, so the destructor has to unsubscribe. The
        // engine must outlive the listener as well, since each report reads its clock.
        NKPBanners::OnStatusChangeEvent.Subscribe(this, &BannerListener::OnStatus);
    }
    ~BannerListener() { NKPBanners::OnStatusChangeEvent.Unsubscribe(this, &BannerListener::OnStatus); }
    void OnStatus(int height) { reports.emplace_back(engine.time().frameCount(), height); }
};

TEST_F(AdvertTest, BannerReportsItsHeightWhenShownAndZeroWhenHidden) {
    Install(R"({"banners": {"height": 150}})");
    BannerListener listener(engine);
    EXPECT_FALSE(NKPBanners::Show());  // not set up yet
    NKPCore::Setup();
    EXPECT_TRUE(NKPBanners::Show());
    // Showing a banner that is already up succeeds but gives no second report.
    EXPECT_TRUE(NKPBanners::Show());
    Frames(3);
    EXPECT_TRUE(NKPBanners::Hide());
    Frames(3);
    using Reports = std::vector<std::pair<std::int64_t, int>>;
    // A report comes in the frame after the call. Show runs in frame 0 and is heard in frame 1;
    // three frames later Hide runs in frame 3 and is heard in frame 4.
    EXPECT_EQ(listener.reports, (Reports{{1, 150}, {4, 0}}));
}

TEST_F(AdvertTest, NoBannerToShow) {
    // A height of 0 means there is no banner, so Show is refused and nothing is reported.
    Start(R"({"banners": {"height": 0}})");
    BannerListener listener(engine);
    EXPECT_FALSE(NKPBanners::Show());
    Frames(3);
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(AdvertTest, BannerShownAndHiddenInOneFrameEndsHidden) {
    Start(R"({"banners": {"height": 150}})");
    BannerListener listener(engine);
    NKPBanners::Show();
    NKPBanners::Hide();
    Frames(3);
    using Reports = std::vector<std::pair<std::int64_t, int>>;
    // Two calls in one frame collapse into one report with the final state. Listeners get the 0
    // and never see 150.
    EXPECT_EQ(listener.reports, (Reports{{1, 0}}));
}

struct CampaignListener {
    int shows = 0, hides = 0;
    CampaignListener() {
        // These events are static too, so the constructor and destructor pair each subscription
        // with its removal.
        NKPNativeCampaign::OnWillShow.Subscribe(this, &CampaignListener::OnShow);
        NKPNativeCampaign::OnWillHide.Subscribe(this, &CampaignListener::OnHide);
    }
    ~CampaignListener() {
        NKPNativeCampaign::OnWillShow.Unsubscribe(this, &CampaignListener::OnShow);
        NKPNativeCampaign::OnWillHide.Unsubscribe(this, &CampaignListener::OnHide);
    }
    void OnShow() { ++shows; }
    void OnHide() { ++hides; }
};

TEST_F(AdvertTest, NativeCampaignAnnouncesOnlyRealChanges) {
    Start(R"({"nativeCampaign": {"available": true}})");
    CampaignListener listener;
    EXPECT_TRUE(NKPNativeCampaign::Show("mainScreen"));
    // The repeated Show returns true because the campaign is on screen, yet raises no event. A
    // repeated Hide returns false, as there is nothing left to hide. No frames run between the
    // calls, so the events are raised within them.
    EXPECT_TRUE(NKPNativeCampaign::Show("mainScreen"));
    EXPECT_EQ(listener.shows, 1);
    EXPECT_TRUE(NKPNativeCampaign::Hide());
    EXPECT_FALSE(NKPNativeCampaign::Hide());
    EXPECT_EQ(listener.hides, 1);
}

TEST_F(AdvertTest, NativeCampaignUnavailableIsRefused) {
    Start("{}");
    CampaignListener listener;
    EXPECT_FALSE(NKPNativeCampaign::Show("mainScreen"));
    EXPECT_EQ(listener.shows, 0);
    // The location is recorded even when the show is refused.
    EXPECT_EQ(NKPSdk::activity().nativeCampaignShows, std::vector<std::string>{"mainScreen"});
}

TEST_F(AdvertTest, PrivacyAndRating) {
    Start(R"({"consent": "PA"})");
    EXPECT_EQ(NKPPrivacySettings::CustomConsentGetConsent(), NKPPrivacySettings::ConsentType::PA);
    int closed = 0;
    NKPPrivacySettings::ShowPrivacySettings([&] { ++closed; });
    // The callback is optional. Two openings are recorded below while closed reaches just 1, since
    // this one has nobody to tell.
    NKPPrivacySettings::ShowPrivacySettings();
    EXPECT_EQ(closed, 0);  // the screen closes on a later frame
    Frames(3);
    EXPECT_EQ(closed, 1);
    NKPRateUs::Popup();
    EXPECT_EQ(NKPSdk::activity().privacySettingsOpened, 2);
    EXPECT_EQ(NKPSdk::activity().rateUsPopups, 1);
}

}  // namespace
}  // namespace sdktest
