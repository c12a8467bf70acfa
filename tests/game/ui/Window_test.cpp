/*
 * Checks how a Window fades, when it accepts input and raises Opened and Closed, and whether a
 * click gets through to a button in or behind it. Cases carry their operations as callables, so
 * one test body builds a fresh window, applies the operation and compares the outcome. The fade
 * cases step through sample times counted from the operation; the pointer cases click a counting
 * button after a wait. Two plain tests cover the hidden HUD setting and a window built without a
 * canvas group.
 */
#include "game/ui/Window.h"

#include <ostream>

#include "ScreenTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ScreenButton.h"

namespace screen_test {
namespace {

// Counts a window's own events.
struct WindowEvents {
    int opened = 0;
    int closed = 0;
    void OnOpened() { ++opened; }
    void OnClosed() { ++closed; }
    void Watch(Window& w) {
        w.Opened.Subscribe(this, &WindowEvents::OnOpened);
        w.Closed.Subscribe(this, &WindowEvents::OnClosed);
    }
};

// A control that counts its clicks.
class ClickCounter : public ScreenButton {
public:
    int clicks = 0;

protected:
    void OnClicked() override { ++clicks; }
};

// The window's look and input `at` seconds after the operation under test.
struct Sample {
    double at;
    float alpha;
    bool input;  // interactable and catching the pointer
    int opened;
    int closed;
};

struct FadeCase {
    const char* name;
    std::function<void(Window&)> before;  // brings the window into the state the case starts from
    double settle;                        // seconds run after `before`
    std::function<void(Window&)> act;
    std::vector<Sample> samples;  // in time order; events counted from the start of the case
};
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class WindowFade : public ScreenTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(WindowFade, FollowsTheTimeline) {
    const FadeCase& c = GetParam();
    Window* window = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        window = b.WindowRoot("Window", b.Canvas("Canvas", 0)).GetComponent<Window>();
    });
    WindowEvents seen;
    // Watching starts before the preparation runs, so a window opened as preparation already
    // counts one Opened, and the expected totals include it.
    seen.Watch(*window);
    // A nullptr in a case makes an empty std::function, and calling one throws, so it is tested
    // first. The operation itself has no such check and must be supplied.
    if (c.before) c.before(*window);
    Run(c.settle);
    c.act(*window);
    int frames = 0;
    for (const Sample& s : c.samples) {
        // Sample times become whole frames at 60 a second. Rounding keeps a product that lands a
        // hair below a whole number from losing a frame.
        const int due = static_cast<int>(std::lround(s.at * 60.0));
        // Runs just the frames since the last sample, so samples out of time order would ask for a
        // negative count. A sample at 0.0 runs none and sees the window straight after the
        // operation.
        RunFrames(due - frames);
        frames = due;
        const engine::CanvasGroup& group = window->canvasGroup();
        SCOPED_TRACE("at " + std::to_string(s.at) + " s");
        // The fade takes 20 frames, so alpha moves by 0.05 a frame, and a tolerance of 0.02
        // catches a fade that is one frame early or late.
        EXPECT_NEAR(group.alpha(), s.alpha, 0.02f);
        EXPECT_EQ(group.interactable(), s.input);
        EXPECT_EQ(group.blocksRaycasts(), s.input);
        EXPECT_EQ(seen.opened, s.opened);
        EXPECT_EQ(seen.closed, s.closed);
    }
}

const auto kOpen = [](Window& w) { w.Open(); };
const auto kOpenInstantly = [](Window& w) { w.OpenInstantly(); };

// In CloseHalfWayThroughTheFadeInJumpsToFullAndFadesOut, five of 20 frames give alpha 0.25. Close
// takes input away at once but leaves that alpha until the next frame, when the fade out starts
// from 1 and gives 0.95; after ten frames it is at 0.5. A delayed open raises Opened and turns
// input on at the end of its fade, an undelayed one at the start. A close raises Closed at once
// even when its fade is delayed.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFade,
    ::testing::Values(FadeCase{"NeverOpenedStaysTransparent", nullptr, 0.0, [](Window&) {}, {{1.0, 0.0f, false, 0, 0}}},
                      FadeCase{"OpenTurnsInputOnAtOnceAndFadesInAThirdOfASecond",
                               nullptr,
                               0.0,
                               kOpen,
                               {{0.0, 0.0f, true, 1, 0}, {1.0 / 6, 0.5f, true, 1, 0}, {0.5, 1.0f, true, 1, 0}}},
                      FadeCase{"OpenOnAnOpenWindowFadesInAgainAndRaisesOpenedAgain",
                               kOpenInstantly,
                               0.5,
                               kOpen,
                               {{0.0, 1.0f, true, 2, 0},
                                {1.0 / 60, 0.05f, true, 2, 0},
                                {1.0 / 6, 0.5f, true, 2, 0},
                                {1.0, 1.0f, true, 2, 0}}},
                      FadeCase{"DelayedOpenWaitsTransparentThenFadesThenTurnsInputOn",
                               nullptr,
                               0.0,
                               [](Window& w) { w.Open(3.0f); },
                               {{0.0, 0.0f, false, 0, 0},
                                {2.9, 0.0f, false, 0, 0},
                                {3.0 + 1.0 / 6, 0.5f, false, 0, 0},
                                {3.5, 1.0f, true, 1, 0},
                                {6.0, 1.0f, true, 1, 0}}},
                      FadeCase{"DelayedCloseTurnsInputOffAtOnceAndStaysVisibleFirst",
                               kOpenInstantly,
                               0.5,
                               [](Window& w) { w.Close(0.5f); },
                               {{0.0, 1.0f, false, 1, 1},
                                {0.45, 1.0f, false, 1, 1},
                                {0.5 + 1.0 / 6, 0.5f, false, 1, 1},
                                {1.0, 0.0f, false, 1, 1}}},
                      FadeCase{"CloseHalfWayThroughTheFadeInJumpsToFullAndFadesOut",
                               kOpen,
                               5.0 / 60,
                               [](Window& w) { w.Close(); },
                               {{0.0, 0.25f, false, 1, 1},
                                {1.0 / 60, 0.95f, false, 1, 1},
                                {1.0 / 6, 0.5f, false, 1, 1},
                                {0.5, 0.0f, false, 1, 1}}},
                      FadeCase{"OpenInstantlyShowsAtOnce", nullptr, 0.0, kOpenInstantly, {{0.0, 1.0f, true, 1, 0}}},
                      FadeCase{"CloseInstantlyHidesAtOnce",
                               kOpenInstantly,
                               0.5,
                               [](Window& w) { w.CloseInstantly(); },
                               {{0.0, 0.0f, false, 1, 1}, {0.5, 0.0f, false, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a click at the centre of a button does, with a window over the whole screen in a given state.
struct PointerCase {
    const char* name;
    bool buttonInsideWindow;  // else the button lies behind the window, on a canvas drawn below it
    std::function<void(Window&)> act;
    double wait;  // seconds between the act and the click
    int clicks;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class WindowPointer : public ScreenTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(WindowPointer, ClickReachesTheButtonOnlyWhenTheWindowAllows) {
    const PointerCase& c = GetParam();
    Window* window = nullptr;
    ClickCounter* counter = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& below = b.Canvas("Below", 0);
        engine::GameObject& root = b.WindowRoot("Window", b.Canvas("Above", 10));
        b.Backdrop(root);
        window = root.GetComponent<Window>();
        engine::GameObject& parent = c.buttonInsideWindow ? root : below;
        counter = &b.Button("Button", parent, screens::anchors::center, {0, 0}, {300, 150}, "Tap")
                       .gameObject()
                       .AddComponent<ClickCounter>();
    });
    c.act(*window);
    Run(c.wait);
    Click(counter->gameObject());
    EXPECT_EQ(counter->clicks, c.clicks);
}

// A window catches the pointer just while its input is on. One waiting to fade in therefore gives
// 0 clicks inside and 1 behind, and one closing with a delay ignores its button at 0.1 s although
// it is still fully visible. The delayed fade ends at about 3.33 s, so at 3.5 s a click counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPointer,
    ::testing::Values(
        PointerCase{"InsideANeverOpenedWindow", true, [](Window&) {}, 0.0, 0},
        PointerCase{"InsideAClosedTransparentWindow", true, [](Window& w) { w.CloseInstantly(); }, 0.0, 0},
        PointerCase{"InsideAWindowStillWaitingToFadeIn", true, [](Window& w) { w.Open(3.0f); }, 2.0, 0},
        PointerCase{"InsideAWindowFadingOut", true, [](Window& w) { w.OpenInstantly(), w.Close(0.5f); }, 0.1, 0},
        PointerCase{"InsideAnOpenWindow", true, [](Window& w) { w.Open(); }, 0.0, 1},
        PointerCase{"InsideAWindowThatFinishedItsDelayedFade", true, [](Window& w) { w.Open(3.0f); }, 3.5, 1},
        PointerCase{"BehindAClosedWindow", false, [](Window& w) { w.CloseInstantly(); }, 0.0, 1},
        PointerCase{"BehindAWindowWaitingToFadeIn", false, [](Window& w) { w.Open(3.0f); }, 1.0, 1},
        PointerCase{"BehindAnOpenWindow", false, [](Window& w) { w.Open(); }, 0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Written with TEST_F on the parameterised fixture, so it runs once and must not call GetParam,
// which has no value here. The setting changes what is seen and not the input: alpha stays 0 while
// the click still counts.
TEST_F(WindowPointer, HiddenHudMakesOpenWindowsInvisibleButStillClickable) {
    prefs.SetInt("HUD_Hidden", 1);
    Window* window = nullptr;
    ClickCounter* counter = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& root = b.WindowRoot("Window", b.Canvas("Canvas", 0));
        window = root.GetComponent<Window>();
        counter = &b.Button("Button", root, screens::anchors::center, {0, 0}, {300, 150}, "Tap")
                       .gameObject()
                       .AddComponent<ClickCounter>();
    });
    window->Open();
    Run(1.0);
    EXPECT_EQ(window->canvasGroup().alpha(), 0.0f);
    Click(counter->gameObject());
    EXPECT_EQ(counter->clicks, 1);

    prefs.SetInt("HUD_Hidden", 0);
    // One frame is enough for the alpha to return, so the setting is followed while the window is
    // open and not just when it opens.
    RunFrames(1);
    EXPECT_EQ(window->canvasGroup().alpha(), 1.0f);
}

// The scene adds a Window and no canvas group, yet canvasGroup() must give a usable one, with
// alpha 0 and input off until Open.
TEST_F(WindowPointer, WindowWithoutAGroupGetsOneThatStartsHidden) {
    Window* window = nullptr;
    Build(
        [&](screens::ScreenBuilder& b) { window = &b.Stretch("Bare", b.Canvas("Canvas", 0)).AddComponent<Window>(); });
    EXPECT_EQ(window->canvasGroup().alpha(), 0.0f);
    EXPECT_FALSE(window->canvasGroup().interactable());
    window->Open();
    Run(0.5);
    EXPECT_EQ(window->canvasGroup().alpha(), 1.0f);
}

}  // namespace
}  // namespace screen_test
