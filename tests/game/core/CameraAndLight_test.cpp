// The camera follows the tool across the mouth and narrows while it works; the light takes its asset's
// values; the touch block holds the pointer off the screen from a stage's end to its result; one phone's
// layout fix.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraConfig.h"
#include "game/core/CameraController.h"
#include "game/core/Galaxy_s10e.h"
#include "game/core/LightConfig.h"
#include "game/core/LightController.h"
#include "game/core/StagesController.h"
#include "game/core/TouchBlock.h"
#include "game/tools/Tool.h"
#include "game/tools/ToolMover.h"
#include "game/ui/StageFinishedWindow.h"

namespace {

// Each test calls Launch to build a small scene around the two configs bound in SetUp, then raises
// static events by hand in place of the real stage flow, tools and windows. The raw pointers are
// null until Launch fills them, and each further Launch overwrites them with the objects of the
// newly built scene.
class CameraAndLight : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    CameraConfig camera;  // the defaults: 45 degrees, 60 and 52
    LightConfig light{"light", 0.7f, engine::Color(0.1f, 0.2f, 0.3f, 1.0f)};
    StageConfig stage;
    CameraController* rig = nullptr;
    engine::Camera* lens = nullptr;
    engine::Light* lamp = nullptr;
    TouchBlock* block = nullptr;
    engine::RectTransform* topRow = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(3);
        platform.Install(engine);
        container.Bind(camera);
        container.Bind(light);
    }
    void Launch() {
        engine.RegisterScene("Main", [this](engine::Scene& s) {
            s.SetContainer(&container);
            s.BeginBatch();
            engine::GameObject& r = s.CreateObject("CameraRig");
            lens = &s.CreateObject("Main Camera", &r.transform()).AddComponent<engine::Camera>();
            lens->fieldOfView = camera.defaultFOV;
            rig = &r.AddComponent<CameraController>();
            engine::GameObject& l = s.CreateObject("Light");
            lamp = &l.AddComponent<engine::Light>();
            l.AddComponent<LightController>();
            engine::GameObject& b = s.CreateObject("TouchBlock");
            b.AddComponent<engine::RectTransform>();
            b.AddComponent<engine::CanvasGroup>();
            block = &b.AddComponent<TouchBlock>();
            engine::GameObject& row = s.CreateObject("TopRow");
            topRow = &row.AddComponent<engine::RectTransform>();
            topRow->SetAnchoredPosition({0.0f, -100.0f});
            row.AddComponent<Galaxy_s10e>().rect = topRow;
            s.EndBatch();
        });
        // The scene callback runs during the load, and one frame follows, so a test starts with
        // components that have already been through a first update.
        engine.LoadScene("Main", true);
        engine.Frame(1.0 / 60);
    }
    void TearDown() override {
        // Static events outlive a single test. The engine goes down first so that the scene's
        // components can let go of them; a subscription left behind would otherwise reach into the
        // next test.
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    // Steps whole frames of 1/60 s, so 0.5 s is 30 frames. The tool's position is raised again
    // before each frame. A negative toolX means no position is raised at all, because 0 is a real
    // position: the far side of the mouth, opposite 1.
    void Run(double seconds, float toolX = -1.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (toolX >= 0.0f) ToolMover::ToolNormalizedPositionChanged.Raise(toolX, 0.5f);
            engine.Frame(1.0 / 60);
        }
    }
    float Yaw() const { return rig->yaw(); }
};

TEST_F(CameraAndLight, TheCameraTurnsTowardTheToolDuringPlayAndBackAfterIt) {
    Launch();
    Run(1.0, 1.0f);
    EXPECT_FLOAT_EQ(Yaw(), 0.0f) << "before the start the tool is not followed";
    StagesController::StageStarted.Raise(0, stage);
    Run(1.0, 1.0f);
    // The tool at 1 asks for a yaw of 45 degrees. After one second at rate 2 the expected value is
    // 45 * (1 - 0.135), about 38.9; the tolerance of 1 leaves room for easing done in frame-sized
    // steps.
    EXPECT_NEAR(Yaw(), 45.0f * (1.0f - std::exp(-2.0f)), 1.0f);  // eases at rate 2
    Run(3.0, 1.0f);
    EXPECT_NEAR(Yaw(), 45.0f, 0.2f);
    Run(4.0, 0.0f);
    // The far side is a 90 degree swing, and after four seconds about 90 * e^-8 = 0.03 degrees of
    // it remain, well inside 0.2.
    EXPECT_NEAR(Yaw(), -45.0f, 0.2f);
    EXPECT_NEAR(rig->transform().localEulerAngles().y, Yaw(), 0.01f);  // a plain turn about the vertical
    EXPECT_NEAR(rig->transform().localEulerAngles().x, 0.0f, 0.01f);
    StagesController::StageFinished.Raise(0, true, false);
    Run(4.0, 1.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.2f) << "after the end it looks straight in and ignores the tool";
}

// No stage is started here, so the narrowing has to depend on the Working event alone. The half
// second after the release must catch the lens strictly between 52 and 60, which rules out a jump
// back.
TEST_F(CameraAndLight, TheViewNarrowsWhileAToolWorks) {
    Launch();
    Tool::Working.Raise(true);
    Run(3.0);
    EXPECT_NEAR(lens->fieldOfView, 52.0f, 0.05f);
    Tool::Working.Raise(false);
    Run(0.5);
    EXPECT_GT(lens->fieldOfView, 52.0f);
    EXPECT_LT(lens->fieldOfView, 60.0f);
    Run(3.0);
    EXPECT_NEAR(lens->fieldOfView, 60.0f, 0.05f);
}

TEST_F(CameraAndLight, TheLightTakesItsAssetsIntensityAndAmbient) {
    Launch();
    EXPECT_FLOAT_EQ(lamp->intensity, 0.7f);
    EXPECT_EQ(engine::RenderSettings::Of(*engine.activeScene()).ambientLight, light.ambient);
}

// No frame runs between the raises and the checks, so block and release must both happen inside
// the event handlers.
TEST_F(CameraAndLight, TouchesAreBlockedFromTheEndUntilTheResultOpens) {
    Launch();
    auto* group = block->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(block->blocking());
    StagesController::StageFinished.Raise(0, false, false);
    EXPECT_TRUE(block->blocking());
    EXPECT_TRUE(group->interactable());
    EXPECT_EQ(group->alpha(), 1.0f);
    StageFinishedWindow::BecameActive.Raise();
    EXPECT_FALSE(block->blocking());
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(CameraAndLight, OnlyTheGalaxyS10eMovesItsRowDown) {
    struct Case {
        const char* model;
        const char* name;
        float y;
    };
    // Either the model or the device name is enough for the shift: -100 - 70 = -170. Each Launch
    // builds a new row at -100, so the shift can't add up to -240 over the cases.
    for (const Case& c : {Case{"samsung SM-G970F", "phone", -170.0f}, Case{"Pixel 7", "Galaxy S10e", -170.0f},
                          Case{"Pixel 7", "phone", -100.0f}}) {
        SCOPED_TRACE(c.model);
        platform.device = {c.model, c.name};
        Launch();
        EXPECT_FLOAT_EQ(topRow->anchoredPosition().y, c.y);
    }
}

}  // namespace
