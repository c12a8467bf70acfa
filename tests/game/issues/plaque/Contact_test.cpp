// Plaque fragments in the physics world: the tool's contact rubs them off, nothing else does, and the
// ones that fall out of view are frozen.
#include "PlaqueTestScene.h"

namespace plaque_test {
namespace {

// A contact step first checks whether the time has already run out and only then takes 0.02 off.
// The third step therefore leaves -0.01 with the fragment still on, and the fourth one peels it.
TEST_F(PlaqueScene, ATipInContactPeelsAFragmentOnTheStepAfterItsTimeRanOut) {
    config.fragmentHealthPointsMin = config.fragmentHealthPointsMax = 0.05f;  // 0.05 > 0.03 > 0.01 > -0.01
    Load(Row(5));
    Decay& layer = *Ready().layer;
    DecayFragment& fragment = *layer.frontDecayFragments[0];
    const glm::quat before = fragment.GetTransformCached()->localRotation();
    MoveTip(fragment.GetTransformCached()->position());

    while (contacts->stays < 3 && engine.time().frameCount() < 100) Step();
    // The wait above gives up at frame 100, so a tip that never makes contact fails here instead
    // of hanging the run.
    ASSERT_EQ(contacts->stays, 3);
    EXPECT_FALSE(fragment.IsPeeledOff()) << "its time ran out on the third step, it is still on";
    EXPECT_LT(fragment.currentHealthPoints(), 0.0f);
    EXPECT_NE(fragment.GetTransformCached()->localRotation(), before) << "each rubbed step wobbles it";
    EXPECT_EQ(log.Count("DecayFragment.Removed"), 0);

    Step();
    EXPECT_EQ(contacts->stays, 4);
    EXPECT_TRUE(fragment.IsPeeledOff());
    EXPECT_TRUE(fragment.rigidbodyCached()->useGravity());
    // With its collider off, a peeled fragment can no longer be rubbed by the tip while it falls.
    EXPECT_FALSE(fragment.colliderCached()->enabled());
    EXPECT_EQ(log.Count("DecayFragment.Removed"), 1);
    EXPECT_EQ(layer.decaysPeeled(), 1);
    // Its neighbour, 0.2 away, was never touched.
    EXPECT_FALSE(layer.frontDecayFragments[1]->IsPeeledOff());

    // It flies: launched away and falling.
    const glm::vec3 at = fragment.GetTransformCached()->position();
    Step(10);
    EXPECT_LT(fragment.GetTransformCached()->position().y, at.y);
}

TEST_F(PlaqueScene, BeforeTheToothIsReadyContactDoesNothing) {
    // No contact time is needed at all, so readiness is the one thing that can hold the fragment
    // back.
    config.fragmentHealthPointsMin = config.fragmentHealthPointsMax = 0.0f;
    Load(Row(3));
    Decay& layer = *ShowPlaque().layer;  // shown, as in an earlier cleaning stage, but not ready
    DecayFragment& fragment = *layer.frontDecayFragments[0];
    const glm::quat before = fragment.GetTransformCached()->localRotation();
    MoveTip(fragment.GetTransformCached()->position());
    Step(30);
    EXPECT_GT(contacts->stays, 20) << "the tip does touch it";
    EXPECT_FALSE(fragment.IsPeeledOff());
    EXPECT_EQ(fragment.GetTransformCached()->localRotation(), before);
    EXPECT_TRUE(log.lines.empty());
}

// Overlapping fragments, each ready to come off at its first contact: they never touch one another.
TEST_F(PlaqueScene, FragmentsDoNotRubEachOtherOff) {
    config.fragmentHealthPointsMin = config.fragmentHealthPointsMax = 0.0f;
    Load(Row(6, 0, 0.5f * kFragmentRadius));
    Decay& layer = *Ready().layer;
    Step(20);
    EXPECT_EQ(Peeled(layer), 0);
    // Not even a pair is formed between overlapping fragments, which is stronger than none of them
    // peeling: the physics world does not bring them together in the first place.
    EXPECT_EQ(engine.activeScene()->System<engine::PhysicsWorld>().triggerPairCount(), 0u);
}

TEST_F(PlaqueScene, AFragmentFallenBelowMinusTwentyIsFrozenAndTheFinalSweepLaunchesItAgain) {
    Load(Row(10));
    Decay& layer = *Ready().layer;
    DecayFragment& fallen = *layer.frontDecayFragments[0];
    // This is the first of the nine counted peels. Freezing later makes the fragment look attached
    // again, but its peel stays counted.
    fallen.PeelOff();
    int frames = 0;
    while (fallen.falling() && frames++ < 400) Step();
    ASSERT_FALSE(fallen.falling()) << "never frozen";
    const glm::vec3 frozenAt = fallen.GetTransformCached()->position();
    EXPECT_LT(frozenAt.y, LayerFragment::kFreezeHeight);
    // The lower bound catches a late freeze: a falling fragment checked only now and then would be
    // well past the height by the time it stopped.
    EXPECT_GT(frozenAt.y, LayerFragment::kFreezeHeight - 1.0f) << "frozen in the frame it crossed";
    EXPECT_TRUE(fallen.rigidbodyCached()->isKinematic());
    EXPECT_FALSE(fallen.rigidbodyCached()->useGravity());
    EXPECT_FALSE(fallen.IsPeeledOff()) << "kinematic again: it counts as attached";
    Step(20);
    EXPECT_EQ(fallen.GetTransformCached()->position(), frozenAt);

    // One earlier peel and these eight make 9 of 10, which reaches the required share. The sweep
    // then takes the tenth fragment and launches the frozen one again, so the log holds 1 + 8 + 1
    // + 1 = 11 removals.
    for (std::size_t i = 1; i < 9; ++i) layer.frontDecayFragments[i]->PeelOff();  // the ninth counted peel
    EXPECT_TRUE(layer.cleaned());
    EXPECT_TRUE(fallen.IsPeeledOff());
    EXPECT_EQ(log.Count("DecayFragment.Removed"), 11) << "ten fragments, the frozen one launched twice";
    EXPECT_EQ(log.Count("Decay.Removed"), 1);
}

}  // namespace
}  // namespace plaque_test
