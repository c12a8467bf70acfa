/*
 * Plays scripted pointer input against real scenes and checks which control reacts. ControlBuilder
 * puts buttons and toggles on a canvas and gives each a ClickRecorder, which writes its clicks to
 * the shared list gClicks; the fixture loads the scene, feeds the script to the engine's input and
 * runs frames until the script ends. Most single-click rules sit in a table, while tests that look
 * at the event system between steps or change the scene under a held press stand alone. The last
 * test checks draw order and hit testing directly, without input.
 */
#include "UiTestScene.h"

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Shared by the recorders of all scenes in a test. It is emptied only in SetUp, so clicks add up
// over several Play and Run calls and later expectations include the earlier clicks.
std::vector<std::string> gClicks;

// Writes the clicks of the control on its object into gClicks. The control dies with the object, and
// its subscriptions with it.
class ClickRecorder : public Component {
protected:
    // The control has to be on the object before this runs, so ControlBuilder::Add puts the
    // recorder on last. A missing Button or Toggle is simply skipped, which lets one recorder
    // serve both kinds.
    void Awake() override {
        if (auto* b = gameObject().GetComponent<Button>()) b->onClick.Subscribe(this, &ClickRecorder::OnClick);
        if (auto* t = gameObject().GetComponent<Toggle>())
            t->onValueChanged.Subscribe(this, &ClickRecorder::OnValueChanged);
    }

private:
    void OnClick() { gClicks.push_back(gameObject().name()); }
    void OnValueChanged(bool on) { gClicks.push_back(gameObject().name() + (on ? ":on" : ":off")); }
};

// Builds controls on a 1080x1920 canvas (one pixel per unit).
struct ControlBuilder : test::UiBuilder {
    GameObject& main;

    // The image goes on first through ImageElement, because it is the graphic that the pointer
    // hits; the control only reacts to hits on it. `center` counts from the parent's lower left
    // corner, so for a nested control it is not a canvas position.
    template <class Control = Button>
    Control& Add(const std::string& name, GameObject& parent, glm::vec2 center, glm::vec2 size = {200, 100}) {
        GameObject& go = ImageElement(name, parent, center, size);
        auto& control = go.AddComponent<Control>();
        go.AddComponent<ClickRecorder>();
        return control;
    }
    Button& ButtonA() { return Add("A", main, {300, 500}); }  // x 200..400, y 450..550
    Button& ButtonB() { return Add("B", main, {700, 500}); }
    // A window over the whole canvas, drawn after what was built before it.
    CanvasGroup& Window(float alpha, bool interactable, bool blocksRaycasts) {
        // FullScreen gives the window an image but no control, so when it takes the pointer, no
        // click is recorded.
        auto& g = FullScreen("Window", main).AddComponent<CanvasGroup>();
        g.SetAlpha(alpha);
        g.SetInteractable(interactable);
        g.SetBlocksRaycasts(blocksRaycasts);
        return g;
    }
};

class UiPointer : public ::testing::Test {
protected:
    void SetUp() override { gClicks.clear(); }

    // Builds the scene, then plays the pointer script to its end.
    void Play(const std::function<void(ControlBuilder&)>& build, const std::string& script) {
        // The scene function refers to the caller's `build`, so it must run before Play returns;
        // the load below is what runs it.
        engine.RegisterScene("ui", [&](Scene& scene) {
            ControlBuilder b{{scene}, test::UiBuilder{scene}.Canvas("Main")};
            build(b);
        });
        engine.LoadScene("ui", true);
        Run(script);
    }
    // Plays a script whose frames count from the next frame the engine runs.
    void Run(const std::string& text) {
        // Each line starts with a frame number, which is moved on by the frames already run; the
        // rest of the line is copied as it stands. With 3 frames done, "1 up" becomes "4 up", so a
        // test can call Run repeatedly and count from 1 each time. A line without a leading number
        // makes stoll throw.
        std::string shifted, error;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::size_t end = 0;
            const long long frame = std::stoll(line, &end);
            shifted += std::to_string(frame + engine.time().frameCount()) + line.substr(end) + "\n";
        }
        auto parsed = ScriptedInput::Parse(shifted, error);
        // A failed assertion leaves only this function; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(parsed) << error;
        script = std::move(*parsed);
        // The input gets the address of the member, not of a local, because the backend is still
        // in use when later frames run after this call. The loop then stops at the script's last
        // frame, so a button left down there is still held when the test looks at it.
        engine.input().SetBackend(&script);
        while (engine.time().frameCount() < script.lastFrame()) engine.Frame(1.0 / 60);
    }
    // Looked up on each call, since the system belongs to the active scene and that exists only
    // after Play has loaded it.
    UiEventSystem& events() { return engine.activeScene()->System<UiEventSystem>(); }

    Engine engine;
    ScriptedInput script;
};

// `clicks` is the complete list in order, so an empty one means that no control at all may react.
struct ClickCase {
    const char* name;
    std::function<void(ControlBuilder&)> build;
    const char* script;
    std::vector<std::string> clicks;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// Presses the centre of button A in one frame and releases it in the next.
const char* kClickA = "1 down 300 500\n2 up\n";

// Joins the fixture's Play with the table's parameters; TestWithParam cannot be used as it would
// bring in a second Test base.
class UiClicks : public UiPointer, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(UiClicks, ClicksReachTheRightControl) {
    const ClickCase& c = GetParam();
    Play(c.build, c.script);
    EXPECT_EQ(gClicks, c.clicks);
}

// A click needs press and release on the same control; where the pointer went in between does not
// matter. Edges count as inside: A starts at (200, 450), so that point hits and x 199 misses.
// Visibility does not decide hits, as a window with alpha 0 still blocks. Nested centres add up:
// Outer's lower left corner is (100, 300), so Inner at (200, 200) is centred on (300, 500). A
// disabled button lets its parent take the press, whereas a non-interactable one yields no click.
INSTANTIATE_TEST_SUITE_P(
    Table, UiClicks,
    ::testing::Values(
        ClickCase{"ClickOnAButton", [](ControlBuilder& b) {
                      b.ButtonA();
                      b.ButtonB();
                  }, kClickA, {"A"}},
        ClickCase{"PressOnOneReleaseOnAnother", [](ControlBuilder& b) {
                      b.ButtonA();
                      b.ButtonB();
                  },
                  "1 down 300 500\n2 move 700 500\n3 up\n", {}},
        ClickCase{"PressBesideReleaseOnTheButton", [](ControlBuilder& b) { b.ButtonA(); },
                  "1 down 100 100\n2 move 300 500\n3 up\n", {}},
        ClickCase{"DragOffAndBackOntoTheSameButton", [](ControlBuilder& b) { b.ButtonA(); },
                  "1 down 300 500\n2 move 900 900\n3 move 390 540\n4 up\n", {"A"}},
        ClickCase{"OnTheEdgeOfTheButton", [](ControlBuilder& b) { b.ButtonA(); }, "1 down 200 450\n2 up\n", {"A"}},
        ClickCase{"JustOutsideTheButton", [](ControlBuilder& b) { b.ButtonA(); }, "1 down 199 500\n2 up\n", {}},
        ClickCase{"UnderATransparentLockedWindowThatBlocks",
                  [](ControlBuilder& b) {
                      b.ButtonA();
                      b.Window(0.0f, false, true);
                  }, kClickA, {}},
        ClickCase{"UnderAWindowThatLetsThePointerThrough",
                  [](ControlBuilder& b) {
                      b.ButtonA();
                      b.Window(0.0f, false, false);
                  }, kClickA, {"A"}},
        ClickCase{"UnderADisabledImage",
                  [](ControlBuilder& b) {
                      b.ButtonA();
                      b.Window(1.0f, true, true).gameObject().GetComponent<Image>()->SetEnabled(false);
                  },
                  kClickA, {"A"}},
        ClickCase{"UnderAnInactiveWindow",
                  [](ControlBuilder& b) {
                      b.ButtonA();
                      b.Window(1.0f, true, true).gameObject().SetActive(false);
                  },
                  kClickA, {"A"}},
        ClickCase{"UnderAnImageThatIsNoRaycastTarget",
                  [](ControlBuilder& b) {
                      b.ButtonA();
                      b.Window(1.0f, true, true).gameObject().GetComponent<Image>()->SetRaycastTarget(false);
                  },
                  kClickA, {"A"}},
        ClickCase{"NonInteractableButton", [](ControlBuilder& b) { b.ButtonA().SetInteractable(false); }, kClickA, {}},
        ClickCase{"ButtonInALockedGroup",
                  [](ControlBuilder& b) {
                      GameObject& panel = b.FullScreen("Panel", b.main);
                      panel.AddComponent<CanvasGroup>().SetInteractable(false);
                      b.Add("A", panel, {300, 500});
                  },
                  kClickA, {}},
        ClickCase{"DisabledButtonPassesThePressUp",
                  [](ControlBuilder& b) {
                      Button& outer = b.Add("Outer", b.main, {300, 500}, {400, 400});
                      b.Add("Inner", outer.gameObject(), {200, 200}).SetEnabled(false);
                  },
                  kClickA, {"Outer"}},
        ClickCase{"IconInsideTheButtonClicksTheButton",
                  [](ControlBuilder& b) { b.ImageElement("Icon", b.ButtonA().gameObject(), {100, 50}, {40, 40}); },
                  kClickA, {"A"}},
        ClickCase{"LaterSiblingIsOnTop",
                  [](ControlBuilder& b) {
                      b.ButtonA();
                      b.Add("C", b.main, {300, 500});
                  }, kClickA, {"C"}},
        ClickCase{"SiblingOrderNotCreationOrder",
                  [](ControlBuilder& b) {
                      Button& a = b.ButtonA();
                      b.Add("C", b.main, {300, 500});
                      a.transform().SetSiblingIndex(1);
                  },
                  kClickA, {"A"}},
        ClickCase{"HigherSortingOrderCanvasIsOnTop",
                  [](ControlBuilder& b) {
                      b.main.GetComponent<Canvas>()->SetSortingOrder(5);
                      b.ButtonA();
                      GameObject& back = b.Canvas("Back", 0);
                      b.Add("InBack", back, {300, 500});
                  },
                  kClickA, {"A"}},
        ClickCase{"ToggleFlipsOnEachClick", [](ControlBuilder& b) { b.Add<Toggle>("T", b.main, {300, 500}); },
                  "1 down 300 500\n2 up\n3 down 300 500\n4 up\n", {"T:on", "T:off"}},
        ClickCase{"NonInteractableToggle",
                  [](ControlBuilder& b) { b.Add<Toggle>("T", b.main, {300, 500}).SetInteractable(false); }, kClickA,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiPointer, HeldPressIsNoClickYet) {
    Button* a = nullptr;
    // The script ends without a release, so the checks below see the button in its pressed state.
    // The move to x 310 stays inside A.
    Play([&](ControlBuilder& b) { a = &b.ButtonA(); }, "1 down 300 500\n3 move 310 500\n");
    EXPECT_TRUE(gClicks.empty());
    EXPECT_TRUE(events().IsPressed(*a));
    EXPECT_TRUE(events().pressStartedOverUi());
    EXPECT_EQ(events().hitObject(), &a->gameObject());

    // The press from the first script carries over; only the release is new.
    Run("1 up\n");
    EXPECT_EQ(gClicks, std::vector<std::string>{"A"});
    EXPECT_FALSE(events().IsPressed(*a));
}

TEST_F(UiPointer, PointerOverUiFollowsTheRaycastTargets) {
    Play([](ControlBuilder& b) {
                      b.ButtonA();
                      b.Window(0.0f, false, false);
                  }, "1 move 300 500\n");
    EXPECT_TRUE(events().IsPointerOverUi());  // hovering counts, pressed or not
    EXPECT_EQ(events().hitObject()->name(), "A");

    // This point is inside the window but outside A, and the window's group does not block
    // raycasts, so nothing is hit.
    Run("1 down 900 900\n");
    EXPECT_FALSE(events().IsPointerOverUi());  // the window lets the pointer through to the mouth
    EXPECT_FALSE(events().pressStartedOverUi());

    // The pointer ends over A again, but only by hovering: the latest press began beside the UI,
    // and a move must not change that.
    Run("1 up\n2 move 300 500\n");
    EXPECT_FALSE(events().pressStartedOverUi());
}

// A control destroyed while pressed and replaced by a new one at the same spot gets no click: the press
// belonged to the old control.
TEST_F(UiPointer, ReplacedControlIsNotClickedByAnOldPress) {
    Play([](ControlBuilder& b) { b.ButtonA(); }, "1 down 300 500\n");
    Scene& scene = *engine.activeScene();
    scene.Destroy(*scene.Find("A"));
    // One frame passes with the pointer still down and no button there, so the new control arrives
    // in the middle of a press.
    engine.Frame(1.0 / 60);
    ControlBuilder b{{scene}, *scene.Find("Main")};
    b.ButtonA();
    // The replacement has the same name, place and recorder, so a click wrongly given to it would
    // appear as "A".
    Run("1 up\n");
    EXPECT_TRUE(gClicks.empty());
}

// Screens of the persistent scene (advert overlays) and of the loaded scene share one hit test.
TEST_F(UiPointer, PersistentScreenInFrontShieldsTheLoadedScene) {
    Scene& persistent = engine.persistentScene();
    // Sorting order 10 puts this canvas above the loaded scene's, which has 0, even though it
    // belongs to another scene.
    ControlBuilder overlay{{persistent}, test::UiBuilder{persistent}.Canvas("Overlay", 10)};
    overlay.Add("Close", overlay.main, {900, 1800});
    // Starts inactive, so at first the overlay catches the pointer only at its Close button and A
    // stays reachable. Being a later sibling, the backdrop would also cover Close once active.
    overlay.FullScreen("Backdrop", overlay.main).SetActive(false);
    Play([](ControlBuilder& b) { b.ButtonA(); }, "1 down 900 1800\n2 up\n3 down 300 500\n4 up\n");
    EXPECT_EQ(gClicks, (std::vector<std::string>{"Close", "A"}));

    persistent.Find("Overlay")->transform().Find("Backdrop")->gameObject().SetActive(true);
    Run("1 down 300 500\n2 up\n");
    // Nothing is added: the backdrop takes the click meant for A and has no control of its own to
    // record it.
    EXPECT_EQ(gClicks, (std::vector<std::string>{"Close", "A"}));
    EXPECT_EQ(events().hitObject()->name(), "Backdrop");
}

TEST(UiDrawOrder, CanvasesBySortOrderThenDepthFirst) {
    Engine engine;
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    // Created before the other canvas but with the higher order, so plain creation order would
    // give the wrong result.
    GameObject& front = ui.Canvas("Front", 1);
    GameObject& f1 = ui.ImageElement("f1", front, {300, 500}, {200, 200});
    ui.ImageElement("f1child", f1, {100, 100}, {50, 50});
    ui.ImageElement("f2", front, {350, 500}, {200, 200});
    GameObject& back = ui.Canvas("Back", 0);
    ui.ImageElement("b1", back, {300, 500}, {200, 200});
    ui.ImageElement("b2", back, {700, 500}, {200, 200});

    std::vector<std::string> order;
    for (const UiDrawItem& item : DrawList(scene)) order.push_back(item.graphic->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "f1", "f1child", "f2"}));

    // The hit test picks the last drawn element under the point.
    auto hit = [&](glm::vec2 p) {
        // The list needs a name of its own, because the returned pointer refers to one of its
        // items and is read on the next line.
        const std::vector<UiDrawItem> elements = UiElements(scene);
        const UiDrawItem* top = TopmostRaycastTarget(elements, p);
        return top ? top->graphic->gameObject().name() : std::string("none");
    };
    // f1 covers x 200..400, f2 x 250..450, and f1child sits at (200, 400) + (100, 100) = (300,
    // 500). So all three and b1 lie under this point and the last drawn wins, while at x 220 only
    // b1 and f1 remain.
    EXPECT_EQ(hit({300, 500}), "f2");
    EXPECT_EQ(hit({220, 500}), "f1");
    EXPECT_EQ(hit({700, 500}), "b2");
    EXPECT_EQ(hit({100, 100}), "none");
    // f2 is still drawn on top but no longer takes hits, so the search goes on to the next element
    // down, the child before its parent f1.
    scene.Find("f2")->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(hit({300, 500}), "f1child");
}

}  // namespace
}  // namespace engine
