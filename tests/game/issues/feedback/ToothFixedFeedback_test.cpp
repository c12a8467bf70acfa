// The flash and sparkles of a fixed tooth: only for its last issue, only for its own tooth, and the
// burst each tooth plays after its own delay once a stage is won.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Engine.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/core/StagesController.h"
#include "game/core/Tooth.h"
#include "game/issues/feedback/ToothFixedBlingController.h"
#include "game/issues/feedback/ToothFixedParticleSystemController.h"

namespace {

using Kind = ToothIssueDefinition;

// Raw pointers to the parts of one tooth, filled by Build while the scene is created. They stay
// null until Load has run and own nothing, so a test must not use them after the engine has shut
// down.
struct FeedbackTooth {
    Tooth* tooth = nullptr;
    engine::MeshRenderer* model = nullptr;
    ToothFixedBlingController* bling = nullptr;
    engine::ParticleSystem* sparkles = nullptr;
    ToothFixedParticleSystemController* burst = nullptr;
};

class ToothFixedFeedback : public ::testing::Test {
protected:
    // At 60 frames a second half a second is 30 frames, and a glow that loses 6 x frame time keeps
    // 0.9 of itself each frame.
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    engine::Platform platform;
    // Both teeth are built with this one material, so a flash that wrote to it directly would
    // light the other tooth too.
    engine::MaterialPtr enamel = engine::Material::Create("enamel");
    FeedbackTooth teeth[2];

    void SetUp() override {
        platform.ConfigureHeadless(5);
        platform.Install(engine);
    }
    // Shutdown has to come first, since it is what takes the scene's components off the static
    // events. Those events outlive a single test, so a subscription left behind would reach into
    // the next one.
    void TearDown() override {
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // Two teeth whose sparkles wait `delay` (authored, the extra second included) after a win.
    void Load(float delay = 1.0f, bool playOnStageFinished = true) {
        engine.RegisterScene("Feedback", [this, delay, playOnStageFinished](engine::Scene& s) {
            for (int i = 0; i < 2; ++i) teeth[i] = Build(s, i == 0 ? 11 : 21, delay, playOnStageFinished);
        });
        engine.LoadScene("Feedback", true);
    }
    FeedbackTooth Build(engine::Scene& s, int id, float delay, bool playOnStageFinished) {
        FeedbackTooth t;
        engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id));
        engine::GameObject& healthy = s.CreateObject("Healthy", &go.transform());
        t.model = &healthy.AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(0.1f, 6, 4), enamel);
        t.bling = &healthy.AddComponent<ToothFixedBlingController>();
        engine::GameObject& sparkles = s.CreateObject("Sparkles", &go.transform());
        t.sparkles = &sparkles.AddComponent<engine::ParticleSystem>();
        t.sparkles->loop = false;
        // Ten particles at time zero, no steady rate and no loop: the system runs out well within
        // a second, which lets a later isPlaying() check tell one burst from a repeated one.
        t.sparkles->duration = 0.5f;
        t.sparkles->rateOverTime = 0.0f;
        t.sparkles->bursts = {{0.0f, 10}};
        t.sparkles->startLifetime = 0.3f;
        t.burst = &sparkles.AddComponent<ToothFixedParticleSystemController>();
        t.burst->stageFinishedDelay = delay;
        t.burst->playOnStageFinished = playOnStageFinished;
        t.tooth = &go.AddComponent<Tooth>();
        t.tooth->toothId = id;
        // The list is indexed by issue kind, with the healthy model at index 0. The other kinds
        // have no object here, so adding or fixing them changes only what the tooth records.
        t.tooth->issueObjects.assign(kToothIssueKinds, nullptr);
        t.tooth->issueObjects[0] = &healthy;
        return t;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // Reads the material the renderer holds at the moment: the common enamel before the first
    // flash, the tooth's own copy afterwards.
    engine::Color Glow(int which = 0) {
        return teeth[which].model->sharedMaterial()->GetColor(engine::Material::kEmissionColor);
    }
};

TEST_F(ToothFixedFeedback, OnlyTheLastIssueOfATeethFlashesAndSparkles) {
    Load();
    Tooth& tooth = *teeth[0].tooth;
    tooth.AddIssue(Kind::Plaque, "");
    tooth.AddIssue(Kind::Caries, "");
    Step();
    // Caries is still on the tooth, so this fix must start nothing.
    tooth.MarkIssueAsFixed(Kind::Plaque);
    Step();
    EXPECT_EQ(Glow(), engine::colors::black);
    EXPECT_EQ(teeth[0].sparkles->particleCount(), 0);
    EXPECT_EQ(teeth[0].model->sharedMaterial(), enamel) << "a tooth that never flashed keeps the shared enamel";

    tooth.MarkIssueAsFixed(Kind::Caries);
    // The glow is read before a frame runs, because a single frame would already take it down to
    // 0.9. The particles are counted only after one.
    EXPECT_EQ(Glow(), engine::colors::white);
    EXPECT_EQ(enamel->GetColor(engine::Material::kEmissionColor), engine::colors::black) << "its own copy glows";
    Step();
    EXPECT_GT(teeth[0].sparkles->particleCount(), 0);
    // The other tooth stays dark and still.
    EXPECT_EQ(Glow(1), engine::colors::black);
    EXPECT_EQ(teeth[1].sparkles->particleCount(), 0);
}

// The glow loses 6 x frame time of what is left each frame: hardly there after half a second.
TEST_F(ToothFixedFeedback, TheGlowFadesWithinAFractionOfASecond) {
    Load();
    teeth[0].tooth->MarkIssueAsFixed(Kind::Plaque);  // a tooth with nothing left counts as fixed
    Step();
    EXPECT_NEAR(Glow().r, 1.0f - 6.0f * static_cast<float>(kFrame), 1e-5f);
    float previous = Glow().r;
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_LT(Glow().r, previous);
        previous = Glow().r;
    }
    // Eleven frames have passed, leaving about 0.9^11 = 0.31; twenty more bring it to about 0.038,
    // under the limit of 0.05.
    Step(20);
    EXPECT_LT(Glow().r, 0.05f) << "hardly there half a second after the fix";
    Step(40);
    // Multiplying by 0.9 alone would still leave about 0.0006 after these 71 frames, so exact
    // black shows that the fade ends by setting the colour to zero.
    EXPECT_EQ(Glow(), engine::colors::black) << "and put out";
}

struct EndBurstCase {
    float authoredDelay;
    int burstFrame;  // the frame after the win on which the tooth bursts
    friend void PrintTo(const EndBurstCase& c, std::ostream* os) { *os << "delay " << c.authoredDelay; }
};

class EndOfStageBurst : public ToothFixedFeedback, public ::testing::WithParamInterface<EndBurstCase> {};

// The authored delay counts one second less: 1.5 bursts half a second after the win, 1 or less on the
// first frame after it.
TEST_P(EndOfStageBurst, EveryToothBurstsAfterItsDelayOnceAWinIsIn) {
    const EndBurstCase c = GetParam();
    Load(c.authoredDelay);
    Step();
    StagesController::StageFinished.Raise(0, true, false);
    // For a delay of 1.5 this checks frames 1 to 29 and the burst is due on the 30th; with
    // burstFrame 1 the loop body does not run at all.
    for (int frame = 1; frame < c.burstFrame; ++frame) {
        Step();
        ASSERT_FALSE(teeth[0].sparkles->isPlaying()) << "frame " << frame;
    }
    Step();
    EXPECT_TRUE(teeth[0].sparkles->isPlaying());
    EXPECT_TRUE(teeth[1].sparkles->isPlaying());
    EXPECT_TRUE(teeth[0].burst->blinkedOnEndStage());
    Step(60);
    EXPECT_FALSE(teeth[0].sparkles->isPlaying()) << "once";
}

INSTANTIATE_TEST_SUITE_P(Delays, EndOfStageBurst,
                         ::testing::Values(EndBurstCase{1.5f, 30}, EndBurstCase{1.0f, 1}, EndBurstCase{0.2f, 1}));

TEST_F(ToothFixedFeedback, ALostStageOrAToothAuthoredNotToSparkleStaysStill) {
    Load();
    StagesController::StageFinished.Raise(0, false, false);
    Step(10);
    EXPECT_FALSE(teeth[0].sparkles->isPlaying());
    // The flag is set after a loss as well, so it says that the end of the stage was handled, not
    // that sparkles were played.
    EXPECT_TRUE(teeth[0].burst->blinkedOnEndStage());
}

TEST_F(ToothFixedFeedback, AToothAuthoredNotToSparkleAtTheEndOnlySparklesWhenFixed) {
    Load(1.0f, false);
    StagesController::StageFinished.Raise(0, true, false);
    // With the delay of 1.0 a burst would come on the first frame, so ten quiet frames are enough
    // to rule it out.
    Step(10);
    EXPECT_FALSE(teeth[0].sparkles->isPlaying());
}

}  // namespace
