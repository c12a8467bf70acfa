/*
 * Checks the platform services one at a time and then as a set installed in an engine. Screen
 * replaces unusable sizes and densities, Reachability lets an override stand in for the system's
 * answer, and nested log captures hand the sink back in order. The installation test configures
 * the platform before installing it and compares addresses, so the engine must hand out the
 * platform's own objects.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct DpiCase {
    float reported;
    float expected;
    friend void PrintTo(const DpiCase& c, std::ostream* os) { *os << "reported " << c.reported; }
};

class ScreenDpi : public testing::TestWithParam<DpiCase> {};

TEST_P(ScreenDpi, FallsBackWhenThePlatformCannotTell) {
    Screen screen(720, 1280, GetParam().reported);
    EXPECT_FLOAT_EQ(screen.dpi(), GetParam().expected);
}

// NaN fails every ordered comparison, while infinity passes a plain greater-than-zero test, so
// each has a row beside zero and the negative value.
INSTANTIATE_TEST_SUITE_P(Table, ScreenDpi,
                         testing::Values(DpiCase{0.0f, 160.0f}, DpiCase{-3.0f, 160.0f},
                                         DpiCase{std::numeric_limits<float>::quiet_NaN(), 160.0f},
                                         DpiCase{std::numeric_limits<float>::infinity(), 160.0f},
                                         DpiCase{320.0f, 320.0f}, DpiCase{96.5f, 96.5f}));

TEST(Screen, NegativeSizeCountsAsZero) {
    Screen screen(-5, 100);
    EXPECT_EQ(screen.width(), 0);
    EXPECT_EQ(screen.height(), 100);
}

class ReachabilityOverride : public testing::TestWithParam<NetworkReachability> {};

TEST_P(ReachabilityOverride, OverrideWinsUntilCleared) {
    Reachability r;
    r.SetOverride(GetParam());
    EXPECT_EQ(r.internetReachability(), GetParam());
    EXPECT_EQ(r.isReachable(), GetParam() != NetworkReachability::NotReachable);
    // Clearing the override brings back the system's answer, which depends on the machine, so the
    // expectation is a query and not a fixed value.
    r.SetOverride(std::nullopt);
    EXPECT_EQ(r.internetReachability(), Reachability::QuerySystem());
}

INSTANTIATE_TEST_SUITE_P(Table, ReachabilityOverride,
                         testing::Values(NetworkReachability::NotReachable,
                                         NetworkReachability::ReachableViaCarrierDataNetwork,
                                         NetworkReachability::ReachableViaLocalAreaNetwork));

TEST(Platform, InstalledServicesAreReachableFromTheEngine) {
    Engine engine;
    Platform platform;
    platform.ConfigureHeadless(77);
    platform.Install(engine);
    ASSERT_EQ(engine.service<Screen>(), &platform.screen);
    EXPECT_EQ(engine.service<Screen>()->height(), 1280);
    EXPECT_FLOAT_EQ(engine.service<Screen>()->dpi(), Screen::kFallbackDpi);
    EXPECT_EQ(engine.service<Device>()->model, "Headless");
    EXPECT_EQ(engine.service<Application>(), &platform.application);
    EXPECT_EQ(engine.service<Reachability>(), &platform.reachability);
    // An equal first draw out of 2^30 possible values shows that seed 77 reached the installed
    // generator and that nothing drew from it earlier.
    Random sameSeed(77);
    EXPECT_EQ(engine.service<Random>()->Range(0, 1 << 30), sameSeed.Range(0, 1 << 30));
}

TEST(Device, FromSystemNeverEmpty) {
    const Device d = Device::FromSystem();
    EXPECT_FALSE(d.model.empty());
    EXPECT_FALSE(d.name.empty());
}

TEST(Log, CaptureKeepsExactLinesAndRestoresThePreviousSink) {
    LogCapture outer;
    Log("outer 1");
    {
        LogCapture inner;
        Log("RemoteConfigHelper:: ready True");
        LogError("NKWBannersService:: not ready");
        EXPECT_EQ(inner.texts(),
                  (std::vector<std::string>{"RemoteConfigHelper:: ready True", "NKWBannersService:: not ready"}));
        EXPECT_EQ(inner.texts(LogLevel::Error), std::vector<std::string>{"NKWBannersService:: not ready"});
        EXPECT_TRUE(inner.Contains("RemoteConfigHelper:: ready True"));
        // Contains compares whole lines: the beginning of a captured line is not a match.
        EXPECT_FALSE(inner.Contains("RemoteConfigHelper::"));
    }
    Log("outer 2");
    // Neither line logged inside the block appears here, so a capture diverts lines instead of
    // copying them, and the end of the inner one's scope put the outer one back.
    EXPECT_EQ(outer.texts(), (std::vector<std::string>{"outer 1", "outer 2"}));
}

}  // namespace
}  // namespace engine
