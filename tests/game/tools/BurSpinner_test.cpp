/*
 * Checks that the bur turns about its z axis between Tool::Working raised with true and with
 * false, and keeps its angle once work stops. A headless engine is stepped by hand at 60 frames a
 * second, so the angles follow from frame counts.
 */
#include "game/tools/BurSpinner.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "game/tools/Tool.h"

namespace {

TEST(BurSpinner, TurnsOnlyWhileAToolWorks) {
    engine::Engine engine;
    engine::Platform platform;
    platform.ConfigureHeadless(1);
    platform.Install(engine);
    BurSpinner* bur = nullptr;
    engine.RegisterScene("Drill", [&](engine::Scene& s) { bur = &s.CreateObject("Bur").AddComponent<BurSpinner>(); });
    engine.LoadScene("Drill", true);
    bur->turnsPerSecond = 0.5f;
    auto angle = [&] { return bur->transform().localEulerAngles().z; };
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60);
    };
    run(30);
    EXPECT_FLOAT_EQ(angle(), 0.0f);
    Tool::Working.Raise(true);
    run(30);  // half a second: a quarter turn
    // Half a turn a second is 3 degrees a frame, so a tolerance of 1 notices even a single frame
    // too many or too few.
    EXPECT_NEAR(angle(), 90.0f, 1.0f);
    Tool::Working.Raise(false);
    run(30);
    EXPECT_NEAR(angle(), 90.0f, 1.0f);
    // The subscriber check needs the shutdown first, as the living scene still listens to the
    // static events.
    engine.Shutdown();
    EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
}

}  // namespace
