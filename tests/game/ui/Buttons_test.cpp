/*
 * Checks the buttons and windows of the game's screens by building small screens, clicking them
 * with a scripted pointer and comparing the requests they raise with an expected list. Each test
 * builds its objects in one Build call and keeps raw pointers to them, which the scene owns. Stage
 * events are raised directly through Spawn, Start and Finish where a window or label has to follow
 * the game. Since `events` records in order, comparing the whole list also shows that nothing else
 * it listens to was raised. Link, quit and more-apps clicks are read from recorders in place of
 * the real services, and the banner tests check a height computed from the screen's dpi.
 */
#include <ostream>

#include "ScreenTestScene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/LegalLinksConfig.h"
#include "game/ui/LinkButtons.h"
#include "game/ui/QuitGameButton.h"
#include "game/ui/SetBannerHeight.h"
#include "game/ui/UI_MoreAppsButton.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"
#include "game/wrapper/INKWMoreAppsService.h"
#include "game/wrapper/NKWrapper.h"

namespace screen_test {
namespace {

using screens::anchors::center;

// A result screen with one continue button named `name`, whose label starts as "Later".
struct ContinueScreen {
    // The pointers are filled while the screen is built and stay valid as long as the scene keeps
    // the objects.
    Window* window = nullptr;
    ContinueButton* button = nullptr;
    engine::TextLabel* label = nullptr;
};

class Buttons : public ScreenTest {
protected:
    // The object's name matters, because the label's behaviour depends on it. rewardStart is set
    // inside the batch, before the button wakes.
    ContinueScreen BuildContinue(const std::string& name, bool rewardStart = false) {
        ContinueScreen s;
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& root = b.WindowRoot("Result", b.Canvas("Canvas", 0));
            s.window = root.GetComponent<Window>();
            engine::Button& button = b.Button(name, root, center, {0, -300}, {400, 150}, "Later");
            s.button = &button.gameObject().AddComponent<ContinueButton>();
            s.button->rewardStart = rewardStart;
            s.label = button.gameObject().GetComponentInChildren<engine::TextLabel>();
        });
        return s;
    }
};

struct LabelCase {
    const char* name;
    const char* object;
    bool success;
    const char* label;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of the struct's raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class ContinueLabel : public Buttons, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ContinueLabel, FollowsTheOutcomeUnlessItIsTheLaterButton) {
    const LabelCase& c = GetParam();
    ContinueScreen s = BuildContinue(c.object);
    // The window is never opened here: the label has to follow the finish event by itself.
    Finish(4, c.success);
    EXPECT_EQ(s.label->text(), c.label);
}

// The label starts as "Later" in all four cases, so the first two can pass only if the text was
// replaced, and the last two only if it was left alone.
INSTANTIATE_TEST_SUITE_P(Cases, ContinueLabel,
                         ::testing::Values(LabelCase{"Won", "ContinueButton", true, "Next level"},
                                           LabelCase{"Lost", "ContinueButton", false, "Try again"},
                                           LabelCase{"LaterButtonWon", "LaterButton", true, "Later"},
                                           LabelCase{"LaterButtonLost", "LaterButton", false, "Later"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, ContinueClickedByThePointerRequestsTheNextStage) {
    ContinueScreen s = BuildContinue("ContinueButton");
    s.window->Open();
    // The click comes within two frames of opening and still counts. The one-second guard tested
    // below applies to ButtonClicked(), not to this pointer path.
    Click(s.button->gameObject());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RequestNextStage"}));
}

TEST_F(Buttons, ContinueWithRewardStartOnlyAsksForTheRewardWindow) {
    ContinueScreen s = BuildContinue("ContinueButton", true);
    s.window->Open();
    Click(s.button->gameObject());
    // A second request straight through onClick must be raised as well: the button does not switch
    // itself off after the first, and neither click asks for the next stage.
    s.button->button()->onClick.Raise();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"ShowRewardWindow", "ShowRewardWindow"}));
}

TEST_F(Buttons, GuardedClickIsIgnoredForASecondAfterTheWindowOpens) {
    ContinueScreen s = BuildContinue("ContinueButton");
    s.button->ButtonClicked();  // the timer starts at 1 when the button is created
    // 1.1 s is 66 frames, just past the one-second guard, so the count of 1 below comes from the
    // second call alone.
    Run(1.1);
    s.button->ButtonClicked();
    EXPECT_EQ(events.Count("RequestNextStage"), 1);

    // Opening the window starts the guard again. After 0.9 s (54 frames) a click is still dropped;
    // 0.2 s more makes 66 frames, and the next one counts.
    s.window->Open();
    Run(0.9);
    s.button->ButtonClicked();
    EXPECT_EQ(events.Count("RequestNextStage"), 1);
    Run(0.2);
    s.button->ButtonClicked();
    EXPECT_EQ(events.Count("RequestNextStage"), 2);
}

TEST_F(Buttons, StartAndRestartRaiseTheirRequestsOnAClick) {
    engine::GameObject* start = nullptr;
    engine::GameObject* restart = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& canvas = b.Canvas("Canvas", 0);
        start = &b.Button("Start", canvas, center, {0, 300}, {400, 150}, "PLAY").gameObject();
        start->AddComponent<StartGameButton>();
        restart = &b.Button("Restart", canvas, center, {0, -300}, {400, 150}, "Restart").gameObject();
        restart->AddComponent<RestartButton>();
    });
    Click(*start);
    Click(*restart);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RequestGameStart", "RestartRequested"}));
}

TEST_F(Buttons, MainMenuOpensAtEverySpawnAndTheGameplayScreenWhilePlaying) {
    Window* menu = nullptr;
    Window* gameplay = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& m = b.WindowRoot("Menu", b.Canvas("MenuCanvas", 10));
        m.AddComponent<MainMenuWindow>();
        menu = m.GetComponent<Window>();
        engine::GameObject& g = b.WindowRoot("Gameplay", b.Canvas("GameplayCanvas", 0));
        g.AddComponent<GameplayWindow>();
        gameplay = g.GetComponent<Window>();
    });
    Spawn();
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_FALSE(gameplay->IsOpened());
    Start();
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_TRUE(gameplay->IsOpened());
    // A lost stage closes the gameplay screen too. It adds no line below, because OnWindowShow is
    // raised by the main menu only.
    Finish(0, false);
    EXPECT_FALSE(gameplay->IsOpened());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"OnWindowShow true", "OnWindowShow false"}));
}

TEST_F(Buttons, OptionsLockTheToolWhileOpen) {
    Window* options = nullptr;
    engine::GameObject* openButton = nullptr;
    engine::GameObject* closeButton = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& menu = b.Canvas("Menu", 0);
        // The options canvas has the higher order, 10 against 0, so its backdrop covers the open
        // button and takes the pointer.
        engine::GameObject& root = b.WindowRoot("Options", b.Canvas("OptionsCanvas", 10));
        root.AddComponent<OptionsWindow>();
        b.Backdrop(root);
        options = root.GetComponent<Window>();
        openButton = &b.Button("Open", menu, center, {0, 0}, {300, 150}, "Options").gameObject();
        auto& open = openButton->AddComponent<WindowButton>();
        open.target = options;
        open.action = WindowButton::Action::Open;
        closeButton = &b.Button("Close", root, center, {0, -500}, {300, 150}, "Close").gameObject();
        // Target and action are left at their defaults, with which the button closes the window it
        // stands in.
        closeButton->AddComponent<WindowButton>();
    });
    Click(*openButton);
    EXPECT_TRUE(options->IsOpened());
    Click(*openButton);  // behind the open options' backdrop: nothing
    Click(*closeButton);
    EXPECT_FALSE(options->IsOpened());
    // Exactly one lock and one unlock: the blocked click in between must not lock the tool a
    // second time.
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"RequestToolMovementLock true", "RequestToolMovementLock false"}));
}

class LinkButtons : public Buttons {
protected:
    // A test that needs other addresses changes them before BuildLinks, which binds the config and
    // then builds the buttons that use it.
    LegalLinksConfig links{"legal_links", "https://www.example.com/privacy", "https://www.example.com/terms"};
    engine::GameObject* privacy = nullptr;
    engine::GameObject* terms = nullptr;

    void BuildLinks() {
        container.Bind(links);
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& canvas = b.Canvas("Canvas", 0);
            privacy = &b.Button("Privacy", canvas, center, {-250, 0}, {400, 100}, "Privacy Policy").gameObject();
            privacy->AddComponent<PrivacyPolicyButton>();
            terms = &b.Button("Terms", canvas, center, {250, 0}, {400, 100}, "Terms of Service").gameObject();
            terms->AddComponent<TermsOfServiceButton>();
        });
    }
    const std::vector<std::string>& opened() {
        // The cast is to a reference, so it throws std::bad_cast if the headless platform holds
        // another kind of opener.
        return dynamic_cast<engine::RecordingUrlOpener&>(platform.application.urlOpener()).opened;
    }
};

TEST_F(LinkButtons, OpenTheConfiguredPagesInTheBrowser) {
    BuildLinks();
    // Terms is clicked first and the expected list has the same order, so two swapped addresses
    // would fail.
    Click(*terms);
    Click(*privacy);
    EXPECT_EQ(opened(), (std::vector<std::string>{links.termsOfServiceUrl, links.privacyPolicyUrl}));
}

TEST_F(LinkButtons, AnAddressThatIsNoWebPageIsRefusedWithALogLine) {
    links.privacyPolicyUrl = "file:///etc/passwd";
    links.termsOfServiceUrl = "";
    // Capturing starts before the buttons are built, so the count of two below leaves room for one
    // line per refused click and none from the build.
    engine::LogCapture log;
    BuildLinks();
    Click(*privacy);
    Click(*terms);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(Buttons, QuitButtonEndsTheApplication) {
    engine::GameObject* quit = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        quit = &b.Button("Quit", b.Canvas("Canvas", 0), center, {0, 0}, {300, 150}, "Quit").gameObject();
        quit->AddComponent<QuitGameButton>();
    });
    EXPECT_FALSE(platform.application.quitRequested());
    Click(*quit);
    EXPECT_TRUE(platform.application.quitRequested());
}

// Stands in for the service and notes each request. The suffix is added only when a close callback
// was given, so a plain "Main" also shows that the button passes none.
class FakeMoreApps : public INKWMoreAppsService {
public:
    std::vector<std::string> shown;
    void Show(const std::string& location, std::function<void()> onClose) override {
        shown.push_back(location + (onClose ? " with callback" : ""));
    }
};

TEST_F(Buttons, MoreAppsAsksTheWrapperServiceForTheMainPage) {
    engine::GameObject* more = nullptr;
    FakeMoreApps* service = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        // Created as a component in the same batch, so the scene owns the service and it lives
        // until the scene is gone.
        service = &scene->CreateObject("MoreAppsService").AddComponent<FakeMoreApps>();
        more = &b.Button("MoreApps", b.Canvas("Canvas", 0), center, {0, 0}, {300, 150}, "More").gameObject();
        more->AddComponent<UI_MoreAppsButton>();
    });
    NKWrapper::SetMoreAppsService(service);
    Click(*more);
    // The wrapper keeps the service in static state. Clearing it sets up the second click and
    // leaves no pointer to a destroyed component for later tests.
    NKWrapper::SetMoreAppsService(nullptr);
    // Capturing begins after the first click, so the line found below belongs to the click without
    // a service.
    engine::LogCapture log;
    Click(*more);  // no service: logged and skipped
    EXPECT_EQ(service->shown, (std::vector<std::string>{"Main"}));
    EXPECT_FALSE(log.lines().empty());
}

struct BannerCase {
    float dpi;
    float height;
};

class BannerHeight : public ScreenTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerHeight, IsFiftyPointsRoundedHalfToEven) {
    EXPECT_EQ(SetBannerHeight::BannerHeightFor(GetParam().dpi), GetParam().height);
}

// The height is 50 * dpi / 160, with halves going to the even neighbour: 8 dpi gives 2.5 and so 2,
// where rounding halves up would give 3, while 440 dpi gives 137.5 and so 138.
INSTANTIATE_TEST_SUITE_P(Cases, BannerHeight,
                         ::testing::Values(BannerCase{160, 50}, BannerCase{320, 100}, BannerCase{480, 150},
                                           BannerCase{163.2f, 51}, BannerCase{8, 2} /* 2.5 */,
                                           BannerCase{24, 8} /* 7.5 */, BannerCase{440, 138} /* 137.5 */));

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called
// here.
TEST_F(BannerHeight, PlaceholderTakesTheHeightOnceAndKeepsItsWidth) {
    // Set before the strip is built, so that it reads this density: 50 * 480 / 160 = 150 replaces
    // the height of 10, and the width of 700 stays.
    platform.screen.SetReportedDpi(480);
    engine::RectTransform* rect = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& strip = b.Element("Banner", b.Canvas("Canvas", 0), center, {0, 0}, {700, 10});
        strip.AddComponent<SetBannerHeight>();
        rect = strip.GetComponent<engine::RectTransform>();
    });
    RunFrames(1);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(700, 150));
}

}  // namespace
}  // namespace screen_test
