// The game's own stand-in interstitial: a countdown, a close button after a few seconds, and the banner
// hidden while it is up and asked for again when it closes.
#include "content/screens/FakeInterstitialScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/services/UFakeInterstitial.h"
#include "game/wrapper/INKWBannersService.h"
#include "game/wrapper/NKWrapper.h"

namespace {

// Counts the calls instead of showing anything, so the test can tell that the screen hid the
// banner.
class CountingBanners : public INKWBannersService {
public:
    int hides = 0, shows = 0;
    void Initialize() override {}
    void ShowBanners() override { ++shows; }
    void HideBanners() override { ++hides; }
};

TEST(FakeInterstitial, CountsDownOffersCloseAfterItsSkipTimeAndAsksForTheBannerWhenClosed) {
    engine::Engine engine;
    engine::Platform platform;
    platform.ConfigureHeadless(1);
    platform.Install(engine);
    // The scene owns this component and NKWrapper is given its address, so the pointer is cleared
    // below before the engine shuts down.
    auto& banners = engine.persistentScene().CreateObject("NKWrapper").AddComponent<CountingBanners>();
    NKWrapper::SetBanners(&banners);
    struct Asked {
        int n = 0;
        void On() { ++n; }
    } bannerAsked;
    UFakeInterstitial::ShowBanners.Subscribe(&bannerAsked, &Asked::On);
    engine::GameObject* screen = engine.persistentScene().Instantiate(&screens::BuildFakeInterstitialScreen);
    ASSERT_TRUE(screen);
    auto* fake = screen->GetComponent<UFakeInterstitial>();
    // Adding a half before the cast rounds to the nearest frame: 0.1 s gives 6.5, cut to 6 frames.
    // A plain cast could lose a frame to floating point error.
    auto run = [&](double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    };
    run(0.1);
    EXPECT_EQ(fake->timer->text(), "30");
    EXPECT_FALSE(fake->closeButton->gameObject().activeSelf());
    EXPECT_GE(banners.hides, 1);
    // This brings the total to 4.1 s: 25.9 s of 30 are left and the label reads 26, so the
    // fraction is not cut off. The next second ends at 5.1 s, so the button has to appear between
    // the two.
    run(4.0);
    EXPECT_EQ(fake->timer->text(), "26");
    EXPECT_FALSE(fake->closeButton->gameObject().activeSelf());
    run(1.0);
    EXPECT_TRUE(fake->closeButton->gameObject().activeSelf()) << "after its skip time";
    fake->closeButton->onClick.Raise();
    run(0.1);
    EXPECT_EQ(bannerAsked.n, 1);
    EXPECT_TRUE(engine.FindObjectsOfType<UFakeInterstitial>(true).empty()) << "gone once closed";
    // Needs the same object and method as the subscription. The event is static and would
    // otherwise keep the address of a local and fail the last check.
    UFakeInterstitial::ShowBanners.Unsubscribe(&bannerAsked, &Asked::On);
    NKWrapper::SetBanners(nullptr);
    engine.Shutdown();
    EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
}

}  // namespace
