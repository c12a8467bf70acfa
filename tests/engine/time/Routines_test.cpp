/*
 * Checks coroutine routines started on a component and resumed by Engine::Frame. The fixture owns
 * an engine and one owner component, and tests step it in fixed frames and watch flags, counters
 * or a log that the routines write through references. They cover timed waits on the game and real
 * clocks, the order of resumption within a frame, polling, and the ways a routine can be stopped.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Sixty of these make one second, so the expected frame numbers can be read as sixtieths.
constexpr double kFrame = 1.0 / 60.0;

struct Owner : Component {};

class RoutinesTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialised from the engine, which must therefore be declared above it.
    Owner& owner = engine.persistentScene().CreateObject("owner").AddComponent<Owner>();
    std::vector<std::string> log;

    // Frames run until `done` or the limit; returns the frame count at which `done` first held.
    std::int64_t RunUntil(const bool& done, int limit = 10000) {
        // `done` is a reference, so a flag set by a routine inside Frame ends the loop; the limit
        // keeps a wait that never finishes from hanging the test.
        for (int i = 0; i < limit && !done; ++i) engine.Frame(kFrame);
        return engine.time().frameCount();
    }
};

// The awaiter is taken by value and lives in the coroutine frame. The flag is only referred to, so
// it must outlive the routine.
Routine WaitThenFlag(detail::WaitAwaiter wait, bool& flag) {
    co_await std::move(wait);
    flag = true;
}

struct WaitCase {
    const char* name;
    float timeScale;
    bool realTime;
    double seconds;
    std::int64_t expectedFrame;  // first frame at which the routine has resumed
};

class TimedWaits : public RoutinesTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(TimedWaits, ResumeAfterTheirClock) {
    const WaitCase& c = GetParam();
    engine.time().SetTimeScale(c.timeScale);
    bool done = false;
    owner.StartRoutine(WaitThenFlag(c.realTime ? WaitRealSeconds(c.seconds) : WaitSeconds(c.seconds), done));
    // Starting runs the routine just as far as its wait, and even zero seconds must not complete
    // on the spot.
    EXPECT_FALSE(done);
    EXPECT_EQ(RunUntil(done), c.expectedFrame);
}

// At half speed a frame adds 1/120 of a game second, so one second takes 120 frames; real-time
// waits take 60 whatever the scale, even at zero.
INSTANTIATE_TEST_SUITE_P(Cases, TimedWaits,
                         ::testing::Values(WaitCase{"GameSecondAtNormalSpeed", 1.0f, false, 1.0, 60},
                                           WaitCase{"GameSecondAtHalfSpeedTakesTwoRealSeconds", 0.5f, false, 1.0, 120},
                                           WaitCase{"RealSecondIgnoresTimeScale", 0.5f, true, 1.0, 60},
                                           WaitCase{"RealSecondWhilePaused", 0.0f, true, 1.0, 60},
                                           WaitCase{"ZeroSecondsStillWaitsAFrame", 1.0f, false, 0.0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutinesTest, GameTimeWaitNeverEndsWhilePaused) {
    engine.time().SetTimeScale(0.0f);
    bool done = false;
    owner.StartRoutine(WaitThenFlag(WaitSeconds(0.1), done));
    // Five real seconds, far beyond the 0.1 asked for, yet the game clock has not moved.
    for (int i = 0; i < 300; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(done);
}

Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame");
    co_await WaitEndOfFrame();
    log.push_back("end of frame");
}

struct LateLogger : Component {
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late update"); }
};

TEST_F(RoutinesTest, RunsAtOnceUntilItsFirstWaitThenFollowsTheFrame) {
    engine.persistentScene().CreateObject("late").AddComponent<LateLogger>().log = &log;
    owner.StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    engine.Frame(kFrame);
    // A frame wait resumes ahead of LateUpdate and an end-of-frame wait after it, both within a
    // single Frame call.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame", "late update", "end of frame"}));
}

TEST_F(RoutinesTest, WaitUntilChecksOnceAFrame) {
    int checks = 0;
    bool open = false, done = false;
    // The outer lambda captures nothing and takes its state as parameters, because those are kept
    // in the coroutine frame, whereas captures would die with the temporary lambda at the end of
    // this statement.
    owner.StartRoutine([](int& checks, bool& open, bool& done) -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        done = true;
    }(checks, open, done));
    for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
    // Exactly one check a frame and none at the start, or the count would be 6.
    EXPECT_EQ(checks, 5);
    open = true;
    engine.Frame(kFrame);
    EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, StoppedByHandleOrWhenTheOwnerIsDestroyed) {
    bool a = false, b = false;
    const auto ha = owner.StartRoutine(WaitThenFlag(WaitSeconds(0.5), a));
    owner.StartRoutine(WaitThenFlag(WaitSeconds(0.5), b));
    EXPECT_TRUE(engine.routines().IsRunning(ha));
    owner.StopRoutine(ha);
    EXPECT_FALSE(engine.routines().IsRunning(ha));
    engine.persistentScene().Destroy(owner.gameObject());
    // A full second, twice the wait, so either routine would have set its flag had it survived.
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(engine.routines().count(), 0u);
}

// The handle comes by reference because it is not known until StartRoutine returns, after the
// first pass has already run.
Routine StopsItself(Routines& routines, std::uint64_t& self, int& passes) {
    for (;;) {
        ++passes;
        // Stops the routine while it is executing: control still goes on to the co_await below,
        // and it is never resumed from there. Pass 1 runs at the start, passes 2 and 3 in the
        // first two frames, and the other eight frames add none.
        if (passes == 3) routines.Stop(self);
        co_await NextFrame();
    }
}

TEST_F(RoutinesTest, ARoutineMayStopItself) {
    std::uint64_t self = 0;
    int passes = 0;
    self = owner.StartRoutine(StopsItself(engine.routines(), self, passes));
    for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(engine.routines().IsRunning(self));
}

}  // namespace
}  // namespace engine
