// The main scene's screens as the player meets them: a spawned stage waits behind the main menu, the
// start button starts it, the restart button gives it up, the result screen fades in three seconds
// later and its continue button brings the next stage. Every control is clicked by pixel with a scripted
// finger, through the same hit test the game uses.
#include "content/screens/MainScreens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/events/Tracer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEventSystem.h"
#include "game/issues/engraving/EngravingButton.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/ui/LegalLinksConfig.h"
#include "game/ui/StageFinishedWindow.h"
#include "game/ui/Window.h"
#include "game/wrapper/NetworkCheck.h"
#include "sdk/NKPSdk.h"

namespace {

// Members are destroyed in reverse order, so the engine goes last, after the prefs, script and
// screen it was given pointers to. TearDown therefore shuts it down while they all still exist.
class MainScreens : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    // A single number in braces picks the count constructor here: three default stages, which
    // SetUp names stage_0 to stage_2.
    std::vector<StageConfig> stages{3};
    LegalLinksConfig links{"legal_links", "https://www.example.com/privacy", "https://www.example.com/terms"};
    // The input system is given this object's address, so the script is a member and not a local
    // of Play.
    engine::ScriptedInput script;
    // Empty unless Launch is given a size. The engine gets a pointer to the value inside, so it
    // has to last as long as the engine uses it.
    std::optional<engine::UiScreen> screen;
    // A count and not a flag: tests step frame by frame until it leaves zero, and can also check
    // that the result opened just once.
    int becameActive = 0;
    void OnBecameActive() { ++becameActive; }

    void SetUp() override {
        platform.ConfigureHeadless(9);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        NKPSdk::Reset();
        prefs.SetInt("FTUE", 0);  // a returning player: the stage waits for the start button
        for (std::size_t i = 0; i < stages.size(); ++i) stages[i].assetName = "stage_" + std::to_string(i);
        container.BindWritable(stages);
        container.Bind(links);
        StageFinishedWindow::BecameActive.Subscribe(this, &MainScreens::OnBecameActive);
    }
    // Static events outlive the engine, so a subscriber left behind would be carried into the next
    // test. The fixture takes itself off first; after the shutdown the check proves that the
    // scene's objects did the same.
    void TearDown() override {
        StageFinishedWindow::BecameActive.Unsubscribe(this, &MainScreens::OnBecameActive);
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // The main scene's controllers and screens, as the game composes them, and its first frame.
    void Launch(std::optional<glm::vec2> screenSize = std::nullopt) {
        // The size is set before the scene loads, so the screens are built with it already in
        // place.
        if (screenSize) {
            screen = engine::UiScreen{*screenSize};
            engine.SetService<engine::UiScreen>(&*screen);
        }
        // The container is handed over before the first component is added, so the stages and
        // links bound in SetUp are there when the controllers and screens are created.
        engine.RegisterScene("Main", [this](engine::Scene& s) {
            s.SetContainer(&container);
            s.CreateObject("StagesController").AddComponent<StagesController>();
            BuildMainScreens(s);
        });
        engine.LoadScene("Main", true);
        Run(0.5);
    }
    // Steps fixed frames of 1/60 s. Rounding matters for short runs: 1.0 / 60 seconds must give
    // exactly one frame, and a cut-off product could give none.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) engine.Frame(1.0 / 60);
    }
    // Frame numbers in the text count from the current frame, so the same script works at any
    // moment: at frame 30, "1 down" and "2 up" mean frames 31 and 32. A script that fails to parse
    // ends this helper but not the calling test.
    void Play(const std::string& text) {
        std::string error;
        auto parsed = engine::ScriptedInput::Parse(text, error, engine.time().frameCount());
        ASSERT_TRUE(parsed) << error;
        script = std::move(*parsed);
        engine.input().SetBackend(&script);
        while (engine.time().frameCount() < script.lastFrame()) engine.Frame(1.0 / 60);
    }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* go = engine.Find(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return *go;
    }
    // Taps the pixel at the centre of the named control, as the player would.
    void Tap(const std::string& name) {
        // The position is read at the moment of the tap, so a control that has moved is hit where
        // it is now. The tap goes to whatever lies on top at that pixel, which lets tests tap a
        // covered control and expect nothing.
        const glm::vec2 at = Object(name).GetComponent<engine::RectTransform>()->screenRect().center();
        Play("1 down " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n2 up\n");
    }
    void PressBack() { Play("1 key Escape\n"); }
    Window& WindowOf(const std::string& name) { return *Object(name).GetComponent<Window>(); }
    // Takes the first label found from the named object down, so it serves both a label's own name
    // and a button that holds its caption in a child.
    std::string Text(const std::string& name) {
        return Object(name).GetComponentInChildren<engine::TextLabel>()->text();
    }
    // Looks the controller up anew on each call. Launch must have run, since front() needs at
    // least one result.
    StagesController& flow() { return *engine.FindObjectsOfType<StagesController>().front(); }
};

TEST_F(MainScreens, AStageFromTheMainMenuToTheResultAndOn) {
    Launch();
    EXPECT_TRUE(WindowOf("MainMenuWindow").IsOpened());
    EXPECT_FALSE(WindowOf("GameplayWindow").IsOpened());
    EXPECT_EQ(Text("CurrentStageLabel"), "Level 1");

    Tap("StartGameButton");
    EXPECT_TRUE(flow().stageStarted());
    EXPECT_FALSE(WindowOf("MainMenuWindow").IsOpened());
    EXPECT_TRUE(WindowOf("GameplayWindow").IsOpened());
    Run(0.5);

    // Giving up resolves the stage as lost, which is why the texts below ask the player to try
    // again.
    Tap("RestartButton");
    EXPECT_TRUE(flow().stageResolved());
    EXPECT_FALSE(WindowOf("GameplayWindow").IsOpened());

    // The result screen is on its way but neither visible nor clickable yet.
    Run(1.0);
    // A tap during the wait must change nothing: if it got through, the stage would no longer be
    // resolved.
    Tap("ContinueButton");
    EXPECT_TRUE(flow().stageResolved());
    // Together with the second above this makes 3.5 s and the tap's frames, just past the three
    // seconds of waiting and the third of a second of fading that the trace test measures.
    Run(2.5);
    EXPECT_EQ(becameActive, 1);
    EXPECT_EQ(Text("StageFinishedWindowStageLabel"), "Level 1");
    EXPECT_EQ(Text("StageResultLabel"), "Try Again");
    EXPECT_EQ(Text("ContinueButton"), "Try again");

    Tap("ContinueButton");
    EXPECT_FALSE(flow().stageResolved());
    // A lost stage is offered again, so the id stays 0. Ids count from zero and the labels from
    // one: id 0 is "Level 1".
    EXPECT_EQ(flow().currentStageId(), 0);
    EXPECT_FALSE(WindowOf("StageFinishedWindow").IsOpened());
    EXPECT_TRUE(WindowOf("MainMenuWindow").IsOpened());
}

TEST_F(MainScreens, AWonStageShowsTheSuccessTextsAndContinuesToTheNextStage) {
    Launch();
    Tap("StartGameButton");
    // Raising the event directly stands for treating every tooth, and ends the stage as won.
    TeethController::AllTeethFixed.Raise();
    // The celebration is seen with the result screen: nothing bursts before it has faded in.
    auto particles = [this](const char* name) { return Object(name).GetComponent<engine::ParticleSystem>()->particleCount(); };
    while (becameActive == 0) Run(1.0 / 60);
    // Checked in the very frame in which the window reports itself active, so a burst that began
    // during the fade would already show as a count above zero.
    EXPECT_EQ(particles("Confetti"), 0);
    EXPECT_EQ(particles("WinSparkles"), 0);
    Run(1.0);
    EXPECT_GT(particles("Confetti"), 0);
    EXPECT_GT(particles("WinSparkles"), 0);
    EXPECT_EQ(Text("StageResultLabel"), "COMPLETE");
    EXPECT_EQ(Text("ContinueButton"), "Next level");
    Tap("ContinueButton");  // the next stage starts clear of the celebration
    // The tap takes only a couple of frames, so the particles must be removed at once and not left
    // to fade out by themselves.
    EXPECT_EQ(particles("Confetti"), 0);
    EXPECT_EQ(particles("WinSparkles"), 0);
    EXPECT_EQ(flow().currentStageId(), 1);
    EXPECT_EQ(Text("CurrentStageLabel"), "Level 2");
}

TEST_F(MainScreens, TouchesAreHeldOffFromTheStagesEndUntilItsResultHasOpened) {
    Launch();
    Tap("StartGameButton");
    // Asks what a tap at the control's centre would hit, without tapping. The answer is the name
    // of the topmost target, or an empty string when nothing is there.
    auto topmost = [this](const char* control) {
        const glm::vec2 at = Object(control).GetComponent<engine::RectTransform>()->screenRect().center();
        // Kept in a local because the hit found below points to one of these items.
        const std::vector<engine::UiDrawItem> items = engine::UiElements(engine);
        const engine::UiDrawItem* hit = engine::TopmostRaycastTarget(items, at);
        return hit ? hit->graphic->gameObject().name() : std::string();
    };
    EXPECT_NE(topmost("RestartButton"), "TouchBlock");
    TeethController::AllTeethFixed.Raise();
    // Well inside the wait for the result: the block has to be up soon after the stage ends, not
    // just when the window appears.
    Run(0.1);
    EXPECT_EQ(topmost("ContinueButton"), "TouchBlock");
    while (becameActive == 0) Run(1.0 / 60);
    // No frame runs between the report and this check, so the block must be gone by the time the
    // window says it is active.
    EXPECT_EQ(topmost("ContinueButton"), "ContinueButton");
}

TEST_F(MainScreens, BackKeyAsksToQuitOrClosesTheOpenPopup) {
    Launch();
    PressBack();
    EXPECT_TRUE(WindowOf("QuitGameWindow").IsOpened());
    Run(0.5);
    Tap("StayButton");
    EXPECT_FALSE(WindowOf("QuitGameWindow").IsOpened());
    Run(0.5);

    Tap("OptionsButton");
    EXPECT_TRUE(WindowOf("OptionsWindow").IsOpened());
    Run(0.5);
    PressBack();
    EXPECT_FALSE(WindowOf("OptionsWindow").IsOpened());
    // One press does one thing: the press that closes the popup must not also open the quit
    // question. The next press, with no popup open, does.
    EXPECT_FALSE(WindowOf("QuitGameWindow").IsOpened());

    PressBack();
    Run(0.5);
    Tap("QuitGameButton");
    // Quitting is recorded as a request and the test process goes on, so it can be checked here.
    EXPECT_TRUE(platform.application.quitRequested());
}

TEST_F(MainScreens, NoInternetWindowOpensOnRequestAndItsButtonClosesIt) {
    Launch();
    // Calls the message directly, so the test does not depend on the state of a real network.
    NetworkCheck::Instance(engine)->ShowNoInternetConnectionMessage();
    EXPECT_TRUE(WindowOf("NoInternetWindow").IsOpened());
    Run(0.5);
    Tap("StartGameButton");  // behind the popup: nothing
    EXPECT_FALSE(flow().stageStarted());
    Tap("NoInternetCloseButton");
    EXPECT_FALSE(WindowOf("NoInternetWindow").IsOpened());
}

TEST_F(MainScreens, LegalLinksOpenTheConfiguredPages) {
    Launch();
    Tap("PrivacyPolicyButton");
    Tap("TermsOfServiceButton");
    // The headless platform records addresses instead of opening them. The cast is to a reference
    // and throws if another opener is installed.
    const auto& opened = dynamic_cast<engine::RecordingUrlOpener&>(platform.application.urlOpener()).opened;
    // The whole list is compared, so a swapped order or a page opened twice fails as well.
    EXPECT_EQ(opened, (std::vector<std::string>{links.privacyPolicyUrl, links.termsOfServiceUrl}));
}

// One line of the event trace.
struct TraceLine {
    long long frame = 0;
    double time = 0.0;
    std::string event;
    // The raw text between the brackets, quotes included, so the comparisons below have to spell
    // out the quotes too.
    std::string args;
};

// A line of another shape is reported as a failure and skipped, and the rest is still read. A file
// that cannot be opened gives an empty list.
std::vector<TraceLine> ReadTrace(const std::string& path) {
    // The raw string needs its own delimiter because the pattern itself contains a closing bracket
    // followed by a quote. The match must cover the whole line.
    static const std::regex form(R"re(\{"frame":(\d+),"time":([0-9.e+-]+),"event":"([^"]+)","args":\[(.*)\]\})re");
    std::vector<TraceLine> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, form)) {
            ADD_FAILURE() << "not a trace line: " << line;
            continue;
        }
        out.push_back({std::stoll(m[1]), std::stod(m[2]), m[3], m[4]});
    }
    return out;
}

TEST_F(MainScreens, TraceShowsTheClicksBehindTheRequestsAndTheLabelsTexts) {
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("screens_trace_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".jsonl"))
            .string();
    // Opened before the launch so that events from loading the scene are recorded too.
    ASSERT_TRUE(engine::Tracer::Open(path));
    Launch();
    Tap("StartGameButton");
    Tap("RestartButton");
    Run(4.0);
    Tap("ContinueButton");
    // Closed before reading, so that everything written has reached the file; the file is removed
    // once its lines are in memory.
    engine::Tracer::Close();
    const std::vector<TraceLine> trace = ReadTrace(path);
    std::filesystem::remove(path);

    // Each request comes right after the click of its control, in the same frame.
    auto requestAfterClick = [&](const std::string& control, const std::string& request) {
        // Stops one short of the end, since each click is compared with the entry after it. The
        // first click on the control decides. The closing quote in the prefix keeps
        // "ContinueButton" from matching "ContinueButtonLabel".
        for (std::size_t i = 0; i + 1 < trace.size(); ++i)
            if (trace[i].event == "Pointer.Click" && trace[i].args.rfind("\"" + control + "\"", 0) == 0)
                return trace[i + 1].event == request && trace[i + 1].frame == trace[i].frame;
        return false;
    };
    EXPECT_TRUE(requestAfterClick("StartGameButton", "StartGameButton.RequestGameStart"));
    EXPECT_TRUE(requestAfterClick("RestartButton", "RestartButton.RestartRequested"));
    EXPECT_TRUE(requestAfterClick("ContinueButton", "ContinueButton.RequestNextStage"));

    // Returns a pointer into the trace, or null when the event never came, so the results are
    // checked before their times are read.
    auto first = [&](const std::string& event) -> const TraceLine* {
        for (const TraceLine& l : trace)
            if (l.event == event) return &l;
        return nullptr;
    };
    const TraceLine* finished = first("StagesController.StageFinished");
    const TraceLine* active = first("StageFinishedWindow.BecameActive");
    ASSERT_TRUE(finished && active);
    // Three seconds of waiting and a third of a second of fading, 3.333 s in all. The tolerance of
    // 0.05 s is three frames, so 3.283 to 3.383 passes.
    EXPECT_NEAR(active->time - finished->time, 3.0 + 1.0 / 3, 0.05);

    // Compares the whole argument list, label name and text together, so the right text on the
    // wrong label does not count.
    auto hasText = [&](const std::string& args) {
        for (const TraceLine& l : trace)
            if (l.event == "Label.Text" && l.args == args) return true;
        return false;
    };
    EXPECT_TRUE(hasText(R"("StageFinishedWindowStageLabel","Level 1")"));
    EXPECT_TRUE(hasText(R"("StageResultLabel","Try Again")"));
    EXPECT_TRUE(hasText(R"("ContinueButtonLabel","Try again")"));
}

// The screens on screens of other shapes: portrait phones from 9:16 to 9:21, a tablet, a landscape
// desktop window. Everything stays on the screen, no two controls of a window overlap, and the start
// button still starts the stage.
class MainScreensLayout : public MainScreens, public ::testing::WithParamInterface<glm::vec2> {};

// Half a pixel of slack on each side absorbs rounding in the layout: on a screen 720 wide, a right
// edge at 720.4 passes and one at 720.6 does not.
bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
    const float e = 0.5f;
    return inner.min.x >= outer.min.x - e && inner.min.y >= outer.min.y - e && inner.max().x <= outer.max().x + e &&
           inner.max().y <= outer.max().y + e;
}
// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x =
// 100 and one starting there are fine side by side.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

TEST_P(MainScreensLayout, FitsTheScreenAndStillPlays) {
    const glm::vec2 size = GetParam();
    Launch(size);
    const engine::UiRect whole{{0, 0}, size};
    for (engine::TextLabel* label : engine.FindObjectsOfType<engine::TextLabel>(true)) {
        // The engraving's buttons wait beyond the screen's edge until the first gem brings them in.
        if (const auto* slide = label->gameObject().GetComponentInParent<EngravingButton>(true);
            slide && !slide->isShowing())
            continue;
        EXPECT_TRUE(Inside(label->gameObject().GetComponent<engine::RectTransform>()->screenRect(), whole))
            << label->gameObject().name() << " at " << size.x << "x" << size.y;
    }
    const auto buttons = engine.FindObjectsOfType<engine::Button>(true);
    // Starting j after i takes each pair once and never compares a button with itself. Buttons of
    // different windows may share a place and are skipped; two buttons outside any window both
    // give null and are compared.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            if (buttons[i]->gameObject().GetComponentInParent<Window>(true) !=
                buttons[j]->gameObject().GetComponentInParent<Window>(true))
                continue;
            EXPECT_FALSE(Overlap(buttons[i]->gameObject().GetComponent<engine::RectTransform>()->screenRect(),
                                 buttons[j]->gameObject().GetComponent<engine::RectTransform>()->screenRect()))
                << buttons[i]->gameObject().name() << " and " << buttons[j]->gameObject().name();
        }
    // The gameplay screen's top row, side by side.
    const std::string row[] = {"RestartButton", "StageProgress", "GoldCounter"};
    // The button check above covers Button components within one window; this one goes by object
    // name, so the progress display and the gold counter are included whatever they are made of.
    auto rectOf = [&](const std::string& name) { return Object(name).GetComponent<engine::RectTransform>()->screenRect(); };
    for (std::size_t i = 0; i < std::size(row); ++i)
        for (std::size_t j = i + 1; j < std::size(row); ++j)
            EXPECT_FALSE(Overlap(rectOf(row[i]), rectOf(row[j]))) << row[i] << " and " << row[j];
    // Tapped by pixel at the scaled position, which shows that the hit test follows the layout at
    // this size.
    Tap("StartGameButton");
    EXPECT_TRUE(flow().stageStarted());
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreensLayout,
                         ::testing::Values(glm::vec2(720, 1280), glm::vec2(1080, 2400), glm::vec2(1080, 2520),
                                           glm::vec2(1536, 2048), glm::vec2(1920, 1080), glm::vec2(360, 640)),
                         [](const auto& info) {
                             // Test names may not contain a decimal point, so the sizes are cast
                             // to int first: 720 by 1280 becomes "720x1280".
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
