// What shows the stress: the bar, the emoji, the blinking alert, the panel's pop-in and the jaw.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/PerlinNoise.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/FacesConfig.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/stress/JawStressMover.h"
#include "game/stress/NeckStressMover.h"
#include "game/stress/StressAlertBlinkController.h"
#include "game/stress/StressBarController.h"
#include "game/stress/StressConfig.h"
#include "game/stress/StressController.h"
#include "game/stress/StressEmojiController.h"
#include "game/stress/StressWidgetController.h"

namespace {

// No StressController lives in this scene: the tests raise its static events themselves, so each
// widget is checked against a level chosen by the test. The engine is declared last and so
// destroyed first, while the platform, container and settings it was given still exist.
class StressWidgets : public ::testing::Test {
protected:
    // A power of two, so sums of frame times are exact: 48 frames make 0.75 s with no rounding,
    // which lets a test name the very frame a delay ends.
    static constexpr double kFrame = 1.0 / 64.0;

    engine::Platform platform;
    engine::di::Container container;
    StressConfig config;
    FacesConfig faces;
    StageConfig stage;
    engine::Image* bar = nullptr;
    engine::Image* emoji = nullptr;
    engine::Image* alert = nullptr;
    StressAlertBlinkController* blink = nullptr;
    engine::CanvasGroup* panelGroup = nullptr;
    engine::Transform* panel = nullptr;
    JawStressMover* jaw = nullptr;
    NeckStressMover* neck = nullptr;
    engine::Engine engine;

    void SetUp() override {
        platform.ConfigureHeadless(5);
        platform.Install(engine);
        // Pure green to pure red makes the blend readable from one channel: red equals the level
        // and green is one minus it. The alert value isn't set here, so the blink test runs on the
        // default.
        config.lowStressColor = {0, 1, 0, 1};
        config.highStressColor = {1, 0, 0, 1};
        config.smallStressEmoji = "calm";
        config.smallStressValue = 0.3f;
        config.mediumStressEmoji = "worried";
        config.mediumStressValue = 0.7f;
        config.highStressEmoji = "panic";
        faces.maxJawPositionChangeHorizontal = 4.0f;
        faces.maxJawPositionChangeVertical = 2.0f;
        // The settings are filled in before they are bound and before the scene loads, so the
        // components start with these numbers.
        container.Bind(config);
        container.Bind(faces);
        // The builder runs while the scene loads and fills the fixture's pointers. They point at
        // components owned by the scene and are of no use after Shutdown.
        engine.RegisterScene("Widgets", [this](engine::Scene& s) {
            s.SetContainer(&container);
            auto image = [&s](const char* name) -> engine::GameObject& {
                auto& go = s.CreateObject(name);
                go.AddComponent<engine::Image>();
                return go;
            };
            auto& p = s.CreateObject("Panel");
            panelGroup = &p.AddComponent<engine::CanvasGroup>();
            p.AddComponent<StressWidgetController>();
            panel = &p.transform();
            auto& b = image("Bar");
            b.AddComponent<StressBarController>();
            bar = b.GetComponent<engine::Image>();
            auto& e = image("Emoji");
            e.AddComponent<StressEmojiController>();
            emoji = e.GetComponent<engine::Image>();
            auto& a = image("Alert");
            blink = &a.AddComponent<StressAlertBlinkController>();
            alert = a.GetComponent<engine::Image>();
            jaw = &s.CreateObject("Jaw").AddComponent<JawStressMover>();
            neck = &s.CreateObject("Neck").AddComponent<NeckStressMover>();
        });
        engine.LoadScene("Widgets", true);
    }
    void TearDown() override {
        engine.Shutdown();
        // Static events outlive the engine, so a subscription left behind would call a destroyed
        // widget in a later test. The check has to follow Shutdown, which gives the components
        // their chance to unsubscribe.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
};

// No frame runs between the raise and the checks, so the bar has to update inside the event. At
// 0.25 it is a quarter full with colour (0.25, 0.75, 0).
TEST_F(StressWidgets, TheBarFillsAndShiftsColourWithTheLevel) {
    for (float v : {0.0f, 0.25f, 1.0f}) {
        StressController::LevelChanged.Raise(v);
        EXPECT_FLOAT_EQ(bar->fillAmount(), v);
        EXPECT_FLOAT_EQ(bar->color().r, v);
        EXPECT_FLOAT_EQ(bar->color().g, 1.0f - v);
    }
}

// Each threshold belongs to the picture below it: 0.3 is still calm and 0.31 is worried, 0.7 is
// still worried and 0.71 is panic.
TEST_F(StressWidgets, TheEmojiFollowsTheThresholdsInOrder) {
    const struct {
        float level;
        const char* picture;
    } cases[] = {{0.0f, "calm"},    {0.3f, "calm"},   {0.31f, "worried"},
                 {0.7f, "worried"}, {0.71f, "panic"}, {1.0f, "panic"}};
    for (const auto& c : cases) {
        StressController::LevelChanged.Raise(c.level);
        EXPECT_EQ(emoji->sprite(), c.picture) << c.level;
    }
    // With both thresholds at 0 the medium picture never shows.
    StressConfig zero = config;
    // Level 0 meets the small threshold and stays calm, while 0.01 is already past both, so the
    // choice jumps straight to the high picture.
    zero.smallStressValue = zero.mediumStressValue = 0.0f;
    EXPECT_EQ(StressEmojiController::EmojiFor(zero, 0.0f), "calm");
    EXPECT_EQ(StressEmojiController::EmojiFor(zero, 0.01f), "panic");
}

TEST_F(StressWidgets, TheAlertBlinksFromTheAlertValueAndFadesOutBelowIt) {
    StressController::LevelChanged.Raise(0.79f);
    EXPECT_FALSE(blink->blinking());
    // The alert value itself counts as reached, so blinking starts at 0.8 and not just above it.
    StressController::LevelChanged.Raise(0.8f);
    EXPECT_TRUE(blink->blinking());
    // Starting from zero in all four channels leaves exactly one frame's share of the target to
    // measure: 8 / 64 = 0.125 of white in red, and 0.125 of the current sine in alpha.
    alert->SetColor(engine::colors::clear);
    Step();
    // Toward white with alpha |sin(5 t)|, by frame time x 8.
    const float t = static_cast<float>(engine.time().time());
    const float alpha = std::abs(std::sin(5.0f * t));
    EXPECT_NEAR(alert->color().r, 8.0f / 64.0f, 1e-5f);
    EXPECT_NEAR(alert->color().a, alpha * 8.0f / 64.0f, 1e-5f);

    StressController::LevelChanged.Raise(0.5f);
    // 200 frames are 3.125 s, time enough for the alpha left over from blinking to fade out.
    Step(200);
    EXPECT_NEAR(alert->color().a, 0.0f, 1e-4f);
}

TEST_F(StressWidgets, ThePanelPopsInAMomentAfterTheStartAndStaysHiddenWithoutStress) {
    stage.stress = 1.0f;
    // The spawn makes the group opaque but the scale zero, so the panel is invisible by size alone
    // until it pops in.
    StagesController::RequestStageSpawn.Raise(0, stage);
    EXPECT_EQ(panelGroup->alpha(), 1.0f);
    EXPECT_EQ(panel->localScale(), glm::vec3(0.0f));
    Step(10);
    EXPECT_EQ(panel->localScale(), glm::vec3(0.0f));  // waits for the start
    StagesController::StageStarted.Raise(0, stage);
    // 47 frames are 0.734 s, one short of the delay. The 48th reaches 0.75 s and already grows the
    // panel by frame time x 5, to 5 / 64.
    Step(47);
    EXPECT_EQ(panel->localScale(), glm::vec3(0.0f));
    Step();  // 0.75 s after the start
    EXPECT_NEAR(panel->localScale().x, 5.0f / 64.0f, 1e-6f);
    Step(200);
    EXPECT_NEAR(panel->localScale().x, 1.0f, 1e-3f);

    // The panel is at full size here, so the zero scale below shows that a spawn also resets what
    // the previous stage left.
    stage.stress = 0.0f;
    StagesController::RequestStageSpawn.Raise(1, stage);
    EXPECT_EQ(panelGroup->alpha(), 0.0f);
    EXPECT_EQ(panel->localScale(), glm::vec3(0.0f));
}

TEST_F(StressWidgets, TheJawTremblesWithTheLevelUpToTheStagesStress) {
    jaw->SetMaxStressLevel(0.5f);
    StressController::LevelChanged.Raise(0.9f);
    Step(37);
    EXPECT_FLOAT_EQ(jaw->currentStressLevel(), 0.5f);  // capped by the stage
    const float t = static_cast<float>(engine.time().time());
    // Noise n becomes 2n - 1, centred on zero, then is scaled by the capped level and the axis
    // maximum in degrees. A noise of 0.8 turns the first axis by 0.5 x 0.6 x 4 = 1.2 degrees. The
    // offsets 0 and 0.5 give the two axes separate noise tracks.
    const glm::vec3 expected(0.5f * (2 * engine::PerlinNoise(0.0f, t) - 1) * 4.0f,
                             0.5f * (2 * engine::PerlinNoise(0.5f, t) - 1) * 2.0f, 0.0f);
    // If the expected turn were almost zero, a jaw that never moves would pass the comparison
    // below.
    ASSERT_GT(glm::length(expected), 0.01f);
    const glm::quat want(glm::radians(expected));
    // A quaternion and its negation are the same rotation, hence the absolute value: a dot product
    // of 1 or -1 means equal orientation.
    EXPECT_NEAR(std::abs(glm::dot(jaw->transform().localRotation(), want)), 1.0f, 1e-6f);

    // The level is still 0.9, so it is the cap of zero that brings the jaw back to rest, where w
    // is 1 or -1.
    jaw->SetMaxStressLevel(0.0f);
    Step();
    EXPECT_NEAR(std::abs(jaw->transform().localRotation().w), 1.0f, 1e-6f);
}

TEST_F(StressWidgets, TheNeckStaysStraight) {
    // The requested maximum of 2 doesn't stick: the neck reports 0 further down, even with the
    // level full.
    neck->SetMaxStressLevel(2.0f);
    StressController::LevelChanged.Raise(1.0f);
    // The tilt set by hand shows that the mover actively straightens the neck and doesn't merely
    // leave it alone.
    neck->transform().SetLocalEulerAngles({10, 10, 0});
    Step(37);
    EXPECT_EQ(neck->maxStressLevel(), 0.0f);
    EXPECT_NEAR(std::abs(neck->transform().localRotation().w), 1.0f, 1e-6f);
}

}  // namespace
