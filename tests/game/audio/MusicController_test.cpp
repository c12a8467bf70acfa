/*
 * Runs the music controller against a headless audio backend and checks the voice it starts, the
 * stored setting and the state it announces. The theme reaches it as a shared future, so a test
 * can have the clip ready at Launch or deliver it later. A toggle raises a request; the controller
 * stores the new setting, mutes or unmutes the voice and announces the state, which the toggle
 * then shows. Stored values have to be in place before Launch, where the first state is read.
 */
#include "game/audio/MusicController.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicConfig.h"
#include "game/audio/MusicEnabledToggle.h"

namespace {

struct EnabledLog {
    std::vector<bool> values;
    void OnEnabled(bool on) { values.push_back(on); }
};

// The music controller on an object with a looping output, a theme of 10 s without samples, the store
// in memory and the headless backend.
class MusicTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The services given to the engine by pointer are declared before it. Members are destroyed in
    // reverse order, so these outlive the engine.
    engine::NullAudioBackend speakers;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    MusicConfig config;
    // The test's end of the theme's future. A promise takes its value once, so a test that sets it
    // by hand must call Launch(false).
    std::promise<engine::AudioClipPtr> rendering;
    EnabledLog enabled;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    MusicController* music = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(3);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.SetService<engine::AudioBackend>(&speakers);
        config.theme = rendering.get_future().share();
        container.Bind(config);
        MusicController::MusicEnabled.Subscribe(&enabled, &EnabledLog::OnEnabled);
        engine.RegisterScene("Music", [this](engine::Scene& s) {
            s.SetContainer(&container);
            scene = &s;
        });
        engine.LoadScene("Music", true);
    }
    void TearDown() override {
        MusicController::MusicEnabled.Unsubscribe(&enabled, &EnabledLog::OnEnabled);
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    void Launch(bool themeReady = true) {
        if (themeReady) rendering.set_value(engine::AudioClip::Create("theme", 10.0f));
        scene->BeginBatch();
        engine::GameObject& go = scene->CreateObject("MusicController");
        auto& output = go.AddComponent<engine::AudioSource>();
        output.SetLoop(true);
        output.music = true;
        music = &go.AddComponent<MusicController>();
        scene->EndBatch();
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // The newest voice, or null while nothing has been played. It points into the backend's own
    // list, so fetch it again after a step that may start a voice.
    const engine::NullAudioBackend::Voice* Theme() const {
        return speakers.voices().empty() ? nullptr : &speakers.voices().back();
    }
};

TEST_F(MusicTest, NothingStoredPlaysTheThemeInALoopAndSaysSo) {
    Launch();
    ASSERT_NE(Theme(), nullptr);
    EXPECT_EQ(Theme()->clip, "theme");
    EXPECT_TRUE(Theme()->loop);
    EXPECT_TRUE(Theme()->music);
    EXPECT_GT(Theme()->volume, 0.0f);
    EXPECT_EQ(enabled.values, std::vector<bool>{true});
    EXPECT_FALSE(prefs.HasKey("MusicEnabled"));  // reading leaves the default unstored
}

TEST_F(MusicTest, StoredOffStartsTheThemeMuted) {
    prefs.SetInt("MusicEnabled", 0);
    Launch();
    ASSERT_NE(Theme(), nullptr);
    EXPECT_EQ(Theme()->volume, 0.0f);
    // Off means silent, not stopped: the source goes on playing, so the theme can be heard later
    // without a new start.
    EXPECT_TRUE(music->source()->isPlayingClip());
    EXPECT_EQ(enabled.values, std::vector<bool>{false});
}

TEST_F(MusicTest, ToggleMutesAndResumesWithoutRestartingTheTheme) {
    Launch();
    Step(60);
    const float before = music->source()->time();
    MusicEnabledToggle::MusicToggle.Raise();
    EXPECT_EQ(prefs.GetInt("MusicEnabled", -1), 0);
    EXPECT_EQ(Theme()->volume, 0.0f);
    Step(60);
    MusicEnabledToggle::MusicToggle.Raise();
    EXPECT_EQ(prefs.GetInt("MusicEnabled", -1), 1);
    EXPECT_GT(Theme()->volume, 0.0f);
    EXPECT_EQ(speakers.voices().size(), 1u);  // one voice all along: muting never stopped it
    EXPECT_FALSE(Theme()->stopped);
    // The sixty muted frames add one second to the position, and the tolerance of 0.05 s is three
    // frames. A restarted theme would be back near zero.
    EXPECT_NEAR(music->source()->time(), before + 1.0f, 0.05f);  // the position kept running
    EXPECT_EQ(enabled.values, (std::vector<bool>{true, false, true}));
}

TEST_F(MusicTest, AThemeStillRenderingStartsOnceReadyWithTheStoredState) {
    prefs.SetInt("MusicEnabled", 0);
    // The promise is still empty, so the controller has to come up without waiting for the clip.
    Launch(false);
    EXPECT_TRUE(speakers.voices().empty());
    EXPECT_EQ(enabled.values, std::vector<bool>{false});  // the toggle hears the state at once
    rendering.set_value(engine::AudioClip::Create("theme", 10.0f));
    // One frame is enough for the controller to notice the finished clip and start it, still muted
    // by the stored 0.
    Step();
    ASSERT_NE(Theme(), nullptr);
    EXPECT_EQ(Theme()->volume, 0.0f);
}

TEST_F(MusicTest, TheToggleShowsTheControllersStateAndOnlyAsksToChangeIt) {
    prefs.SetInt("MusicEnabled", 0);
    scene->BeginBatch();
    engine::GameObject& go = scene->CreateObject("MusicButton");
    auto& button = go.AddComponent<engine::Button>();
    auto& icon = scene->CreateObject("MusicButtonState", &go.transform()).AddComponent<engine::Image>();
    auto& toggle = go.AddComponent<MusicEnabledToggle>();
    toggle.image = &icon;
    toggle.activeSprite = "on";
    toggle.inactiveSprite = "off";
    scene->EndBatch();
    // The toggle is already in the scene when the controller starts, so it has to pick up the
    // stored off state from there.
    Launch();
    EXPECT_FALSE(toggle.currentlyActive());
    EXPECT_EQ(icon.sprite(), "off");
    // The press goes the whole way round: request, controller, store, announcement, icon. The
    // toggle does not flip its own picture first.
    button.onClick.Raise();
    EXPECT_TRUE(music->canPlay());
    EXPECT_EQ(icon.sprite(), "on");
    EXPECT_EQ(prefs.GetInt("MusicEnabled", -1), 1);
}

}  // namespace
