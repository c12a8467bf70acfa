// The wrapper's small services in front of the publisher's SDK: the rating popup's rule, the
// cross-promotion screen (the no-internet window while offline), the consent option, and the native
// campaign card on the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Image.h"
#include "game/services/NativeController.h"
#include "game/ui/MainMenuWindow.h"
#include "game/wrapper/NKWMoreAppsService.h"
#include "game/wrapper/NKWPrivacyService.h"
#include "game/wrapper/NKWRateUsService.h"
#include "game/wrapper/NetworkCheck.h"
#include "sdk/NKPCore.h"
#include "sdk/NKPNativeCampaign.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

namespace {

// The tests call Launch themselves, so each can change sdk before it is installed. The service
// pointers stay null until then, which the consent test uses to tell whether it has launched yet.
class PublisherServices : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    NKWRateUsService* rating = nullptr;
    NKWMoreAppsService* moreApps = nullptr;
    NKWPrivacyService* privacy = nullptr;
    NKPSettings sdk;

    void Launch() {
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        sdk.promotion = {true, 0.0, 1.0};
        sdk.nativeCampaignAvailable = true;
        NKPSdk::Install(engine, sdk);
        // Install alone is not enough: the SDK refuses calls such as showing a banner until Setup
        // has run.
        NKPCore::Setup();
        engine::GameObject& wrapper = engine.persistentScene().CreateObject("NKWrapper");
        rating = &wrapper.AddComponent<NKWRateUsService>();
        moreApps = &wrapper.AddComponent<NKWMoreAppsService>();
        privacy = &wrapper.AddComponent<NKWPrivacyService>();
        // Instance creates the checker if there is none. The field is written directly so that a
        // test starts online without a frame having run.
        NetworkCheck::Instance(engine)->_isConnected = true;
    }
    void TearDown() override {
        // The events checked below are static and outlive this engine. A subscriber left behind
        // would be called in a later test through a pointer to a destroyed object, so the shutdown
        // has to come first and the check last.
        engine.Shutdown();
        NKPSdk::Reset();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    int Popups() const { return NKPSdk::activity().rateUsPopups; }
};

// The stage number is part of the stored key, so 5 and 6 are remembered apart. The counts run 1,
// 1, 2: the repeat for 5 opens nothing but still calls back, so a caller waiting on the callback
// can go on.
TEST_F(PublisherServices, TheRatingPopupComesOncePerStageNumber) {
    Launch();
    int callbacks = 0;
    rating->Show(5, [&] { ++callbacks; });
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(prefs.GetInt("rateUsShownLevel5", 0), 1);
    rating->Show(5, [&] { ++callbacks; });
    EXPECT_EQ(Popups(), 1) << "the second time only the callback";
    EXPECT_EQ(callbacks, 2);
    rating->Show(6, nullptr);
    EXPECT_EQ(Popups(), 2);
}

TEST_F(PublisherServices, AStoredOptOutStopsEveryPopupAndOffSilencesEvenTheCallback) {
    Launch();
    // The value stored is 0 and the popups still stop, so it is the presence of the key that
    // counts, not a non-zero value.
    prefs.SetInt("neverRateUs", 0);
    int callbacks = 0;
    rating->Show([&] { ++callbacks; });
    rating->Show(3, [&] { ++callbacks; });
    EXPECT_EQ(Popups(), 0);
    EXPECT_EQ(callbacks, 2);
    // With the key gone, the switch below is the one thing left that can stop the popup. Unlike
    // the opt-out it also swallows the callback, so the count stays at 2.
    prefs.DeleteKey("neverRateUs");
    rating->UseRateUs = false;
    rating->Show([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(Popups(), 0);
}

TEST_F(PublisherServices, MoreAppsWhileOfflineOpensTheNoInternetWindow) {
    Launch();
    struct Asked {
        int n = 0;
        void On() { ++n; }
    } noInternet;
    NetworkCheck* check = NetworkCheck::Instance(engine);
    check->ShowNoInternetMessage.Subscribe(&noInternet, &Asked::On);
    int closed = 0;
    moreApps->Show("Main", [&] { ++closed; });
    // 120 frames are two seconds, long enough for the promotion stand to close and call back.
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(noInternet.n, 0);
    // From here Show takes the other path: it raises the window's event once and drops the
    // callback, so closed stays at 1.
    check->_isConnected = false;
    moreApps->Show("Main", [&] { ++closed; });
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(closed, 1) << "no callback";
    EXPECT_EQ(noInternet.n, 1);
    // The listener is a local while the checker lives until TearDown, so it has to be taken off
    // before the test body ends.
    check->ShowNoInternetMessage.Unsubscribe(&noInternet, &Asked::On);
}

TEST_F(PublisherServices, ThePrivacyOptionIsOfferedForConsentsThatCanChange) {
    using C = NKPPrivacySettings::ConsentType;
    for (const auto& [consent, offered] : std::vector<std::pair<C, bool>>{
             {C::NPA, true}, {C::PA, true}, {C::UA, false}, {C::NE, false}, {C::UNKNOWN, false}}) {
        // The first pass hands the consent over through sdk when Launch installs it. Later passes
        // skip Launch, so they depend on the write to the live settings.
        sdk.consent = consent;
        NKPSdk::settings().consent = consent;
        if (!rating) Launch();
        EXPECT_EQ(privacy->ShouldShowPrivacyPolicyOption(), offered) << static_cast<int>(consent);
    }
}

TEST_F(PublisherServices, TheNativeCardFollowsTheMainMenuAndItsFrameComesOnce) {
    Launch();
    engine::GameObject& card = engine.persistentScene().CreateObject("NativeCampaign");
    auto& image = card.AddComponent<engine::Image>();
    engine::GameObject& frame = engine.persistentScene().CreateObject("NativeBorder");
    engine.persistentScene().BeginBatch();
    auto& native = card.AddComponent<NativeController>();
    // The frame is expected to be hidden right after EndBatch, and the component can hide it only
    // once it knows it, so border is set inside the batch.
    native.border = &frame;
    engine.persistentScene().EndBatch();
    EXPECT_FALSE(image.enabled());
    EXPECT_FALSE(frame.activeSelf());
    // The event is static, so raising it stands for the menu opening without a window being built.
    // Launch has made a campaign available; without one the SDK would refuse the show.
    MainMenuWindow::OnWindowShow.Raise(true);
    EXPECT_TRUE(native.isNativeShown);
    EXPECT_TRUE(image.enabled());
    EXPECT_TRUE(frame.activeSelf());
    // A second announcement while the card is up must leave it up.
    NKPNativeCampaign::OnWillShow.Raise();
    EXPECT_TRUE(native.isNativeShown);
    MainMenuWindow::OnWindowShow.Raise(false);
    EXPECT_FALSE(native.isNativeShown);
    EXPECT_FALSE(frame.activeSelf());
}

}  // namespace
