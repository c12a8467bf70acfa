/*
 * Checks when particles appear, how long they live and when a system counts as playing. Time moves
 * only through engine.Frame in steps of 1/60 s, so Play by itself emits nothing until a frame
 * runs. Emission ends with the duration, or with Stop, while playing lasts until the duration is
 * over and the last particle has died.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A tooth-fixed sparkle: one burst of 12, short-lived, not looping.
class Particles : public testing::Test {
protected:
    Engine engine;
    GameObject& object = engine.persistentScene().CreateObject("Sparkle");
    ParticleSystem& ps = object.AddComponent<ParticleSystem>();

    void SetUp() override {
        ps.loop = false;
        ps.duration = 1.0f;
        ps.startLifetime = 0.25f;
        ps.rateOverTime = 0.0f;
        // Twelve particles at time 0. With the rate at 0, the burst is the only source, so the
        // counts are exact.
        ps.bursts = {{0.0f, 12}};
    }
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.15 s is 9 frames even if the division comes
        // out just under 9.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) engine.Frame(kFrame);
    }
};

TEST_F(Particles, IdleUntilPlayed) {
    RunSeconds(0.5);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

// The checks fall after 1, 10, 22, 55 and 64 frames. At 22 (0.37 s) the particles are gone, yet
// the system still plays and emits because its duration of 1 s is not over.
TEST_F(Particles, BurstLivesItsLifetimeAndPlayingEndsAfterTheDuration) {
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    engine.Frame(kFrame);  // the burst comes out in the frame it was played
    EXPECT_EQ(ps.particleCount(), 12);
    RunSeconds(0.15);
    EXPECT_EQ(ps.particleCount(), 12);
    RunSeconds(0.2);  // 0.37 s: past the lifetime
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.isEmitting());
    RunSeconds(0.55);  // 0.92 s
    EXPECT_TRUE(ps.isPlaying());
    RunSeconds(0.15);  // 1.07 s
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isStopped());
}

// Here the lifetime outlasts the duration: at 1.5 s emission is over but all 12 live, and at 3.1 s
// they have passed their 3 s.
TEST_F(Particles, PlayingStaysOnWhileTheLastParticlesLive) {
    ps.startLifetime = 3.0f;
    ps.Play();
    RunSeconds(1.5);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 12);
    RunSeconds(1.6);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, PlayAgainWhilePlayingDoesNotRestart) {
    ps.Play();
    RunSeconds(0.5);
    // The first burst died at 0.25 s, so a restart here would show 12 new particles and a time
    // near 0.1 instead of 0.6.
    ps.Play();
    RunSeconds(0.1);
    EXPECT_EQ(ps.particleCount(), 0);  // no second burst
    EXPECT_NEAR(ps.time(), 0.6f, 0.02f);
}

TEST_F(Particles, PlayAfterTheEndBurstsAgain) {
    ps.Play();
    RunSeconds(1.2);
    ASSERT_FALSE(ps.isPlaying());
    ps.Play();
    engine.Frame(kFrame);
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(Particles, LoopingRepeatsTheBurstEveryCycle) {
    ps.loop = true;
    // Longer than the run, so nothing dies and the count is the total emitted: 3 bursts of 12.
    ps.startLifetime = 10.0f;
    ps.Play();
    RunSeconds(2.5);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 36);  // at 0, 1 and 2 s
}

TEST_F(Particles, RateEmitsPerSecondOfGameTime) {
    ps.bursts.clear();
    ps.rateOverTime = 30.0f;
    ps.startLifetime = 10.0f;
    ps.loop = true;
    ps.Play();
    RunSeconds(1.0);
    // The rate gives half a particle per frame, so fractions must carry over between frames; the
    // tolerance of 1 allows for rounding at the ends.
    EXPECT_NEAR(ps.particleCount(), 30, 1);
    engine.time().SetTimeScale(0.0f);  // paused game, paused particles
    RunSeconds(1.0);
    EXPECT_NEAR(ps.particleCount(), 30, 1);
}

TEST_F(Particles, StopKeepsOrClearsTheParticles) {
    ps.startLifetime = 5.0f;
    ps.loop = true;
    ps.Play();
    engine.Frame(kFrame);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // Two seconds cover the loop's next burst times, but stay within the 5 s lifetime, so the
    // count must remain exactly 12.
    RunSeconds(2.0);
    EXPECT_EQ(ps.particleCount(), 12);  // no new burst, the old particles live on
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(Particles, InactiveObjectIgnoresPlayAndSwitchingOffClears) {
    ps.startLifetime = 5.0f;
    ps.Play();
    engine.Frame(kFrame);
    // Switching off takes effect at once, without a frame in between. A Play on the inactive
    // object is ignored, and playOnAwake starts the system when the object comes back.
    object.SetActive(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    EXPECT_FALSE(ps.isPlaying());
    ps.playOnAwake = true;
    object.SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(Particles, PlayReachesTheChildrenAndStartColourIsKept) {
    GameObject& child = engine.persistentScene().CreateObject("Child", &object.transform());
    auto& inner = child.AddComponent<ParticleSystem>();
    inner.loop = false;
    inner.bursts = {{0.0f, 3}};
    inner.rateOverTime = 0.0f;
    // Both ends have red 1 and differ in green, so red must be exact while green may fall anywhere
    // from 0 to 1.
    const Color a{1, 0, 0, 1}, b{1, 1, 0, 1};
    inner.SetStartColor(a, b);
    ps.Play();
    engine.Frame(kFrame);
    EXPECT_TRUE(inner.isPlaying());
    ASSERT_EQ(inner.particleCount(), 3);
    for (const Particle& p : inner.particles()) {
        EXPECT_FLOAT_EQ(p.color.r, 1.0f);
        EXPECT_GE(p.color.g, 0.0f);
        EXPECT_LE(p.color.g, 1.0f);
    }
    // Passing false limits the call to this system, so the child plays on. Play(false) restarts
    // the parent alone, and the plain Stop then reaches the child too.
    ps.Stop(false);
    EXPECT_TRUE(inner.isPlaying());
    ps.Play(false);
    ps.Stop();
    EXPECT_FALSE(inner.isPlaying());
}

TEST(ParticlesStandalone, SameSeedSameParticlesAndTheCapHolds) {
    Engine engine;
    // The explicit return type matters: without it the lambda would return by value instead of
    // referring to the component in the scene.
    auto make = [&engine]() -> ParticleSystem& {
        auto& ps = engine.persistentScene().CreateObject("p").AddComponent<ParticleSystem>();
        ps.randomSeed = 5;
        ps.maxParticles = 20;
        ps.rateOverTime = 0.0f;
        // The burst asks for 50 but maxParticles is 20, so exactly 20 must come out of each
        // system, equal one by one because the seeds match.
        ps.bursts = {{0.0f, 50}};
        ps.SetStartColor(colors::red, colors::blue);
        return ps;
    };
    ParticleSystem& a = make();
    ParticleSystem& b = make();
    a.Play();
    b.Play();
    engine.Frame(kFrame);
    ASSERT_EQ(a.particleCount(), 20);
    ASSERT_EQ(b.particleCount(), 20);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].color, b.particles()[i].color);
        EXPECT_LE(glm::length(a.particles()[i].position), a.shapeRadius + 1e-3f);
    }
}

}  // namespace
}  // namespace engine
