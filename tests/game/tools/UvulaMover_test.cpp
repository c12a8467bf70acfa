#include "game/tools/UvulaMover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "game/tools/Tool.h"

namespace {

// A uvula hung tilted in a turned head, watched for a second: how far it swings either way from where
// it hung, and how often it passes back through that pose.
struct Swing {
    float highest = -1e9f;
    float lowest = 1e9f;
    int crossings = 0;
};

struct UvulaCase {
    bool working;
    float multiplier;
    float amplitude;  // degrees either way
    int crossings;    // through the hanging pose in two seconds
};

class UvulaSwing : public ::testing::TestWithParam<UvulaCase> {};

TEST_P(UvulaSwing, SwingsAboutItsXAxisFromItsStartingPose) {
    const UvulaCase c = GetParam();
    engine::Engine engine;
    engine::Platform platform;
    platform.ConfigureHeadless(1);
    platform.Install(engine);
    UvulaMover* uvula = nullptr;
    engine.RegisterScene("Mouth", [&](engine::Scene& s) {
        engine::GameObject& head = s.CreateObject("Head");
        head.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        engine::GameObject& go = s.CreateObject("Uvula", &head.transform());
        go.transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
        uvula = &go.AddComponent<UvulaMover>();
        uvula->amplitudeMultiplier = c.multiplier;
    });
    engine.LoadScene("Mouth", true);
    const glm::quat start = uvula->transform().rotation();
    Tool::Working.Raise(c.working);

    Swing swing;
    float previous = 0.0f;
    for (int i = 0; i < 480; ++i) {  // 2 s
        engine.Frame(1.0 / 240);
        // The swing is about the hanging pose's own x axis: what is left after undoing the start.
        const glm::quat offset = glm::inverse(start) * uvula->transform().rotation();
        const float angle = glm::degrees(2.0f * std::atan2(offset.x, offset.w));
        EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
        EXPECT_NEAR(offset.z, 0.0f, 1e-3f);
        swing.highest = std::max(swing.highest, angle);
        swing.lowest = std::min(swing.lowest, angle);
        if (i > 0 && (previous < 0.0f) != (angle < 0.0f)) ++swing.crossings;
        previous = angle;
    }
    EXPECT_NEAR(swing.highest, c.amplitude, 0.05f);
    EXPECT_NEAR(swing.lowest, -c.amplitude, 0.05f);
    EXPECT_EQ(swing.crossings, c.crossings);
    engine.Shutdown();
    EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
}

// sin(timer) passes zero at every multiple of pi: in two seconds the timer reaches 6 at rest, 30 while a
// tool works.
INSTANTIATE_TEST_SUITE_P(RestAndWork, UvulaSwing,
                         ::testing::Values(UvulaCase{false, 1.0f, 2.0f, 1}, UvulaCase{true, 1.0f, 2.0f, 9},
                                           UvulaCase{true, 2.5f, 5.0f, 9}));

}  // namespace
