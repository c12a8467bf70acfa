/*
 * Checks the lookup from a haptic pattern to a pulse's length and strength, then the recording
 * service that Platform installs in the engine as its Haptics. The pulse tests need no set-up. The
 * service test installs first, listens on the class-wide Pulse event while it plays, and then
 * compares what the listener saw with the service's own counts.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace {

using engine::HapticPattern;
using engine::PulseOf;

TEST(HapticPulses, EveryPatternButNoneIsAShortFeltPulse) {
    // Counts up from 0 to None, so a pattern is covered only if its number lies below None's.
    for (int i = 0; i < static_cast<int>(HapticPattern::None); ++i) {
        const engine::HapticPulse p = PulseOf(static_cast<HapticPattern>(i));
        EXPECT_GT(p.seconds, 0.0f) << i;
        EXPECT_LE(p.seconds, 0.3f) << i;
        EXPECT_GT(p.strength, 0.0f) << i;
        EXPECT_LE(p.strength, 1.0f) << i;
    }
    EXPECT_EQ(PulseOf(HapticPattern::None).seconds, 0.0f);
    EXPECT_EQ(PulseOf(HapticPattern::None).strength, 0.0f);
    EXPECT_EQ(PulseOf(static_cast<HapticPattern>(42)).strength, 0.0f);  // a bad authored number is silent
}

TEST(HapticPulses, ImpactsGrowWithTheirWeight) {
    EXPECT_LT(PulseOf(HapticPattern::LightImpact).strength, PulseOf(HapticPattern::MediumImpact).strength);
    EXPECT_LT(PulseOf(HapticPattern::MediumImpact).strength, PulseOf(HapticPattern::HeavyImpact).strength);
    EXPECT_LT(PulseOf(HapticPattern::Selection).seconds, PulseOf(HapticPattern::Failure).seconds);
}

struct PulseLog {
    std::vector<HapticPattern> seen;
    void On(HapticPattern p) { seen.push_back(p); }
};

TEST(RecordingHaptics, CountsAndAnnouncesEveryPulseAndIsTheHeadlessService) {
    engine::Platform platform;
    engine::Engine engine;
    platform.Install(engine);
    ASSERT_EQ(engine.service<engine::Haptics>(), &platform.haptics);
    EXPECT_FALSE(platform.haptics.supported());

    PulseLog log;
    engine::RecordingHaptics::Pulse.Subscribe(&log, &PulseLog::On);
    platform.haptics.Play(HapticPattern::HeavyImpact);
    platform.haptics.Play(HapticPattern::Selection);
    platform.haptics.Play(HapticPattern::Selection);
    platform.haptics.Play(static_cast<HapticPattern>(99));  // ignored
    // Pulse belongs to the class, not to this platform, so a subscription left here would outlast
    // the local log it points to.
    engine::RecordingHaptics::Pulse.Unsubscribe(&log, &PulseLog::On);

    EXPECT_EQ(log.seen, (std::vector<HapticPattern>{HapticPattern::HeavyImpact, HapticPattern::Selection,
                                                    HapticPattern::Selection}));
    // Of the four calls three count: 99 is no pattern, so it reaches neither the listener nor the
    // totals, and last() stays at Selection.
    EXPECT_EQ(platform.haptics.played(), 3);
    EXPECT_EQ(platform.haptics.played(HapticPattern::Selection), 2);
    EXPECT_EQ(platform.haptics.last(), HapticPattern::Selection);
    EXPECT_EQ(engine::EnumToString(HapticPattern::MediumImpact), "MediumImpact");
}

}  // namespace
