// The window's advert overlay: a rewarded video watched to the end pays, closing it early does not,
// and the game sees none of the touches and keys meant for the advert.
#include "AdOverlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "sdk/NKP.h"
#include "sdk/NKPSdk.h"

namespace {

using dentist::AdOverlay;
constexpr glm::vec2 kScreen{720.0f, 1280.0f};

// Plays the part of the window's loop around one overlay: the test sets the device state, Frame()
// passes it through the overlay, and results gathers what the adverts report. The overlay and the
// device keep their state between frames, so a finger put down stays down until the test lifts it.
class AdOverlayTest : public ::testing::Test {
protected:
    AdOverlay overlay;
    std::vector<bool> results;  // what each advert reported, in order
    // The raw input before filtering. Held fields last until a test changes them, while key
    // presses last for one Frame().
    engine::InputSnapshot device;

    void SetUp() override { overlay.SetScreenSize(kScreen); }

    void Show(NKPAdFormat format, double seconds) {
        // An empty results means no advert has answered yet, and an exact comparison with it also
        // catches a callback that ran twice.
        overlay.Present({format, "test", seconds}, [this](bool watched) { results.push_back(watched); });
    }
    // One frame: the advert counts down, then filters the device's input; returns what the game gets.
    engine::InputSnapshot Frame(double seconds = 1.0 / 60.0) {
        // Update comes before the filter, so a close that the filter notices is reported by the
        // next frame's Update. Tests that close something therefore run one more Frame() before
        // they look at results.
        overlay.Update(seconds);
        // The filter edits a copy, so a press withheld from the game is still down on the device
        // and is offered again next frame.
        engine::InputSnapshot game = device;
        overlay.FilterInput(game);
        // A press is an event of one frame; left set, one Escape would count as a new press in
        // each later frame.
        device.keysPressed.fill(false);
        return game;
    }
    // Takes two frames, one down and one up, because the overlay acts on the release and not on
    // the press.
    void Tap(glm::vec2 at) {
        device.pointerHeld = true;
        device.pointerPosition = at;
        Frame();
        device.pointerHeld = false;
        Frame();
    }
    // Worked out from the same size that SetUp gives the overlay; with a different one the taps
    // would miss the button.
    glm::vec2 CloseButton() const { return AdOverlay::CloseButton(kScreen).center(); }
};

TEST_F(AdOverlayTest, RewardedVideoWatchedToTheEndPays) {
    Show(NKPAdFormat::Rewarded, 3.0);
    for (int i = 0; i < 2; ++i) Frame(1.0);
    EXPECT_TRUE(results.empty());
    EXPECT_NEAR(overlay.secondsLeft(), 1.0, 1e-9);
    Frame(1.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(overlay.showing());
}

TEST_F(AdOverlayTest, ClosingEarlyForfeitsTheReward) {
    Show(NKPAdFormat::Rewarded, 5.0);
    Frame(1.0);
    Tap(CloseButton());
    Frame();
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdOverlayTest, TheBackKeyClosesItAndNeverReachesTheGame) {
    Show(NKPAdFormat::Interstitial, 5.0);
    device.keysPressed[static_cast<std::size_t>(engine::Key::Escape)] = true;
    EXPECT_FALSE(Frame().keysPressed[static_cast<std::size_t>(engine::Key::Escape)]);
    Frame();
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdOverlayTest, TouchesElsewhereNeitherCloseItNorReachTheGame) {
    Show(NKPAdFormat::Rewarded, 5.0);
    device.pointerHeld = true;
    device.pointerPosition = kScreen * 0.5f;
    EXPECT_FALSE(Frame().pointerHeld);
    device.pointerHeld = false;
    Frame();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(overlay.showing());
}

TEST_F(AdOverlayTest, APressThatStartedOnTheCloseButtonButEndsElsewhereDoesNotClose) {
    Show(NKPAdFormat::Rewarded, 5.0);
    // The press begins on the button, slides to the middle and is released there. The second frame
    // after the release gives a delayed close time to show up.
    device.pointerHeld = true;
    device.pointerPosition = CloseButton();
    Frame();
    device.pointerPosition = kScreen * 0.5f;
    Frame();
    device.pointerHeld = false;
    Frame();
    Frame();
    EXPECT_TRUE(results.empty());
}

TEST_F(AdOverlayTest, APressHeldWhenTheAdvertEndsStaysAwayFromTheGameUntilReleased) {
    Show(NKPAdFormat::Interstitial, 1.0);
    device.pointerHeld = true;
    device.pointerPosition = kScreen * 0.5f;
    // Lets the overlay see the press while the advert is still up. The next frame ends the advert
    // in Update, yet the filter that runs after it must still withhold the same press.
    Frame();
    EXPECT_FALSE(Frame(1.0).pointerHeld);  // the advert ends in this frame
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(Frame().pointerHeld);
    device.pointerHeld = false;
    // The game has to be shown a frame without the finger before presses are passed on again.
    Frame();
    device.pointerHeld = true;
    EXPECT_TRUE(Frame().pointerHeld) << "a new press belongs to the game again";
}

TEST_F(AdOverlayTest, AdvertsAskedForMeanwhileWaitTheirTurn) {
    Show(NKPAdFormat::Interstitial, 1.0);
    Show(NKPAdFormat::Rewarded, 2.0);
    // Uses up the first advert's whole second. The next one still has its full 2.0 left, so
    // nothing of this frame is charged to it.
    Frame(1.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_TRUE(overlay.showing());
    EXPECT_NEAR(overlay.secondsLeft(), 2.0, 1e-9) << "the second one's countdown starts when it shows";
    Frame(2.0);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

// The store's rating dialog stays until it is answered; each answer closes it, and taps on the dialog
// never reach the game.
TEST_F(AdOverlayTest, TheRatingDialogWaitsForAnAnswer) {
    const auto [rate, later] = AdOverlay::RatingButtons(kScreen);
    // The overlay is shared by the three rounds, so each answer must really close the dialog
    // before the next round can start; the engine and the SDK are set up anew each time.
    for (const glm::vec2 answer : {rate.center(), later.center(), CloseButton()}) {
        NKPSdk::Reset();
        engine::Engine game;
        std::string error;
        auto settings = NKPSettings::Parse("{}", "test", error);
        ASSERT_TRUE(settings) << error;
        NKPSdk::Install(game, *settings);
        NKPSdk::SetAdPresenter(&overlay);
        NKPRateUs::Popup();
        ASSERT_TRUE(overlay.showingRating());
        Frame(3600.0);
        EXPECT_TRUE(overlay.showingRating()) << "it never closes by itself";
        EXPECT_EQ(overlay.secondsLeft(), 0.0);
        Tap(kScreen * 0.5f);  // the stars only show
        EXPECT_TRUE(overlay.showingRating());
        device.pointerHeld = true;
        device.pointerPosition = answer;
        EXPECT_FALSE(Frame().pointerHeld);
        device.pointerHeld = false;
        Frame();
        Frame();  // closed by the frame after the release, as adverts are
        EXPECT_FALSE(overlay.showing());
        EXPECT_TRUE(results.empty()) << "the game hears nothing back";
    }
    NKPSdk::Reset();
}

TEST_F(AdOverlayTest, TheSdksRewardedVideoGoesThroughTheOverlay) {
    engine::LogCapture log;
    engine::Engine game;
    NKPSdk::Reset();
    std::string error;
    auto settings = NKPSettings::Parse(R"({"rewardedAds": {"ready": true, "duration": 2}})", "test", error);
    ASSERT_TRUE(settings) << error;
    NKPSdk::Install(game, *settings);
    NKPSdk::SetAdPresenter(&overlay);
    NKPCore::Setup();
    game.Frame(1.0 / 60.0);
    // Stays empty until the callback runs, which tells no answer yet apart from a video closed
    // early.
    std::optional<bool> watched;
    NKPRewardedAds::Show("shop", [&](bool w) { watched = w; });
    EXPECT_TRUE(overlay.showing());
    // Up to 30 steps of 0.1 s make 3 s, enough for the 2 s video, and the limit keeps a callback
    // that never comes from hanging the test. The overlay and the engine are stepped separately,
    // by the same time.
    for (int i = 0; i < 30 && !watched; ++i) {
        Frame(0.1);
        game.Frame(0.1);
    }
    EXPECT_EQ(watched, true);
    NKPSdk::Reset();
}

}  // namespace
