/*
 * Drives the haptics controller through static game events and checks which pulses a recording
 * device receives. The fixture builds a headless engine with one scene whose container holds the
 * config, and Launch adds the controller and runs a frame. Events raised by a test reach the
 * controller, and its pulses come back through another static event into a log that keeps their
 * order. Tests set the stored flag and the config before Launch, and use Step to move time on for
 * the rate limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "game/audio/HapticFeedbackConfig.h"
#include "game/audio/HapticFeedbackController.h"
#include "game/audio/ToggleHapticsButton.h"
#include "game/core/Tooth.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/issues/plaque/DecayFragment.h"
#include "game/issues/sharpening/SharpeningFragment.h"

namespace {

using engine::HapticPattern;

struct PulseLog {
    std::vector<HapticPattern> seen;
    void On(HapticPattern p) { seen.push_back(p); }
};

// The haptics controller with the default config, the store in memory and the recording haptics of a
// device that has haptics.
class HapticsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    HapticFeedbackConfig config;
    PulseLog pulses;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    HapticFeedbackController* haptics = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(1);
        platform.haptics = engine::RecordingHaptics(true);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        container.Bind(config);
        engine::RecordingHaptics::Pulse.Subscribe(&pulses, &PulseLog::On);
        // The callback runs while the scene loads, so the container is attached before a test
        // creates the first object, and the pointer is ready for Launch.
        engine.RegisterScene("Haptics", [this](engine::Scene& s) {
            s.SetContainer(&container);
            scene = &s;
        });
        engine.LoadScene("Haptics", true);
    }
    void TearDown() override {
        // Static events outlive the fixture, so the log must leave before it is destroyed. After
        // Shutdown no subscriber may remain, or it would carry over into the next test.
        engine::RecordingHaptics::Pulse.Unsubscribe(&pulses, &PulseLog::On);
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    // Passing false leaves the key as it is instead of storing 0, so a test can start with nothing
    // stored or with a value from an earlier press.
    void Launch(bool on = true) {
        if (on) prefs.SetInt("HapticsEnabled", 1);
        haptics = &scene->CreateObject("HapticFeedbackController").AddComponent<HapticFeedbackController>();
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    ToggleHapticsButton& AddButton() {
        engine::GameObject& go = scene->CreateObject("HapticsButton");
        go.AddComponent<engine::Button>();
        return go.AddComponent<ToggleHapticsButton>();
    }
};

TEST_F(HapticsTest, ABurstOfPlaqueGivesOnePulseAndAStreamOnePerInterval) {
    Launch();
    // No frame runs between these events, so all twenty carry the same engine time and the
    // interval lets one through.
    for (int i = 0; i < 20; ++i) DecayFragment::Removed.Raise();
    EXPECT_EQ(pulses.seen, std::vector<HapticPattern>{HapticPattern::Selection});
    pulses.seen.clear();
    // A fragment every frame for a second after the interval has passed: one pulse per 0.1 s.
    Step(6);
    for (int frame = 0; frame < 60; ++frame) {
        DecayFragment::Removed.Raise();
        Step();
    }
    // Sixty frames are one second. A pulse every sixth frame gives 10; if rounding pushes each to
    // the seventh frame, frames 0, 7 and so on to 56 give 9.
    EXPECT_GE(pulses.seen.size(), 9u);
    EXPECT_LE(pulses.seen.size(), 10u);
}

TEST_F(HapticsTest, CariesPulsesOnChangesLargerThanTheStepAndNotWhenFull) {
    Launch();
    // The two pulses fit 0.12 and 0.31: 0.05 is too small a change, 0.2 is just 0.08 past the last
    // pulse, and 1.0 is full.
    for (float p : {0.05f, 0.12f, 0.2f, 0.31f, 1.0f}) Hole::ProgressChanged.Raise(p);
    EXPECT_EQ(pulses.seen.size(), 2u);
    EXPECT_EQ(platform.haptics.played(HapticPattern::Selection), 2);
}

TEST_F(HapticsTest, DeadToothStepsPulseHarderAwayFromTheHalfWayPoint) {
    Launch();
    DeadTooth::RemovingStarted.Raise();
    ASSERT_EQ(pulses.seen, std::vector<HapticPattern>{HapticPattern::Selection});
    pulses.seen.clear();
    // Progress creeping up by a hundredth a frame, as the extractor pulls.
    for (int i = 1; i < 100; ++i) DeadTooth::ProgressChanged.Raise(static_cast<float>(i) * 0.01f + 0.001f);
    using P = HapticPattern;
    // One pulse for each tenth from 0.1 to 0.9: heavy at 0.1 and 0.9, medium at 0.2, 0.3, 0.7 and
    // 0.8, light from 0.4 to 0.6. The last event is 0.991, so there is no tenth pulse.
    EXPECT_EQ(pulses.seen,
              (std::vector<P>{P::HeavyImpact, P::MediumImpact, P::MediumImpact, P::LightImpact, P::LightImpact,
                              P::LightImpact, P::MediumImpact, P::MediumImpact, P::HeavyImpact}));
    // A big jump is caught up one step per event.
    DeadTooth::RemovingStarted.Raise();
    // The start event resets the steps but also pulses itself, so the log is cleared after it, not
    // before.
    pulses.seen.clear();
    DeadTooth::ProgressChanged.Raise(0.95f);
    EXPECT_EQ(pulses.seen.size(), 1u);
    DeadTooth::ProgressChanged.Raise(0.1f);  // not above the next step, 0.2
    EXPECT_EQ(pulses.seen.size(), 1u);
}

TEST_F(HapticsTest, GoldenGrillPulsesAreLimitedByTime) {
    Launch();
    GoldenGrills::ProgressChanged.Raise();
    GoldenGrills::ProgressChanged.Raise();
    EXPECT_EQ(pulses.seen, std::vector<HapticPattern>{HapticPattern::MediumImpact});
    // Seven frames are about 0.117 s, enough for the limit to let the next pulse through.
    Step(7);
    GoldenGrills::ProgressChanged.Raise();
    EXPECT_EQ(pulses.seen.size(), 2u);
}

TEST_F(HapticsTest, SingleMomentsPulseTheirConfiguredPattern) {
    // Changed before Launch, so the first expected pulse shows that the pattern is taken from the
    // config.
    config.toothFixed = HapticPattern::Success;
    Launch();
    Tooth::ToothFixed.Raise(nullptr);
    Braces::Attached.Raise();
    haptics->OnGemAttached();
    // The flag picks the strength: true gives the medium pulse, false the heavy one that ends the
    // list.
    SharpeningFragment::Removed.Raise(true);
    SharpeningFragment::Removed.Raise(false);
    using P = HapticPattern;
    EXPECT_EQ(pulses.seen,
              (std::vector<P>{P::Success, P::MediumImpact, P::MediumImpact, P::MediumImpact, P::HeavyImpact}));
}

TEST_F(HapticsTest, NothingPulsesWhileHapticsAreOff) {
    Launch(false);
    EXPECT_FALSE(haptics->currentlyActive());  // absent means off for the controller, even with haptics
    DecayFragment::Removed.Raise();
    Hole::ProgressChanged.Raise(0.5f);
    Tooth::ToothFixed.Raise(nullptr);
    Braces::Attached.Raise();
    DeadTooth::RemovingStarted.Raise();
    DeadTooth::ProgressChanged.Raise(0.5f);
    GoldenGrills::ProgressChanged.Raise();
    haptics->OnGemAttached();
    haptics->OnSharpeningFragmentRemoved(false);
    EXPECT_TRUE(pulses.seen.empty());
    // The event carries the new state and the running controller follows it at once. The count of
    // one afterwards belongs to the bracket.
    ToggleHapticsButton::HapticsToggled.Raise(true);
    Braces::Attached.Raise();
    EXPECT_EQ(pulses.seen.size(), 1u);
}

TEST_F(HapticsTest, FirstRunOnADeviceWithHapticsTheButtonAndTheControllerAgreeAfterTwoPresses) {
    ToggleHapticsButton& button = AddButton();
    Launch(false);
    EXPECT_TRUE(button.currentlyActive());
    EXPECT_FALSE(haptics->currentlyActive());

    // The button starts from its own state, on, so the first press stores 0 and brings it down to
    // the controller's off. The second press stores 1 and turns both on.
    button.Press();
    EXPECT_EQ(prefs.GetInt("HapticsEnabled", -1), 0);
    EXPECT_FALSE(button.currentlyActive());
    EXPECT_FALSE(haptics->currentlyActive());
    button.Press();
    EXPECT_EQ(prefs.GetInt("HapticsEnabled", -1), 1);
    EXPECT_TRUE(haptics->currentlyActive());

    // After a restart both read the stored value.
    scene->Destroy(button.gameObject());
    scene->Destroy(haptics->gameObject());
    Step();
    ToggleHapticsButton& again = AddButton();
    // Nothing is written here, so the 1 stored by the second press decides what both new
    // components read.
    Launch(false);
    EXPECT_TRUE(again.currentlyActive());
    EXPECT_TRUE(haptics->currentlyActive());
}

}  // namespace
