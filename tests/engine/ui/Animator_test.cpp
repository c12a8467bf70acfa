/*
 * Exercises the parameters of an Animator that lives in a loaded scene of a real engine. The
 * fixture gives each test a fresh engine and one object, so parameters set in one test cannot
 * reach another. The tests write triggers and typed values, read them back, and check that a clash
 * of types leaves the first value alone and is reported on stderr.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AnimatorParameters : public ::testing::Test {
protected:
    // Runs inside the initialiser of `animator`, because a reference member has to be bound during
    // construction; returning the engine lets the lookup follow in the same expression.
    static Engine& Loaded(Engine& engine) {
        engine.RegisterScene("anim", [](Scene& s) { s.CreateObject("Frame").AddComponent<Animator>(); });
        engine.LoadScene("anim", true);
        return engine;
    }
    // Has to stay above `animator`: members are initialised in declaration order, and Loaded()
    // needs a constructed engine.
    Engine engine;
    Animator& animator = *Loaded(engine).Find("Frame")->GetComponent<Animator>();
};

TEST_F(AnimatorParameters, TriggerStaysSetAcrossFramesUntilConsumed) {
    animator.SetTrigger("Show");
    animator.SetTrigger("Show");  // a second set while set changes nothing
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(animator.IsTriggerSet("Show"));
    EXPECT_TRUE(animator.ConsumeTrigger("Show"));
    EXPECT_FALSE(animator.ConsumeTrigger("Show"));
    EXPECT_FALSE(animator.IsTriggerSet("Show"));

    animator.SetTrigger("Hide");
    animator.ResetTrigger("Hide");
    EXPECT_FALSE(animator.ConsumeTrigger("Hide"));
    EXPECT_FALSE(animator.ConsumeTrigger("NeverSet"));
    EXPECT_FALSE(animator.HasParameter("NeverSet"));
}

TEST_F(AnimatorParameters, ValuesKeepTheirTypes) {
    animator.SetBool("Showing", true);
    // 16777217 is 2^24 + 1; kept in a float it would come back as 16777216.
    animator.SetInteger("state", 16777217);  // beyond a float's exact integers
    animator.SetFloat("blend", 0.25f);
    EXPECT_TRUE(animator.GetBool("Showing"));
    EXPECT_EQ(animator.GetInteger("state"), 16777217);
    EXPECT_FLOAT_EQ(animator.GetFloat("blend"), 0.25f);
    EXPECT_FALSE(animator.GetBool("missing"));
    EXPECT_EQ(animator.GetInteger("missing"), 0);
    EXPECT_FALSE(animator.HasParameter("missing"));
}

TEST_F(AnimatorParameters, UsingANameWithAnotherTypeIsReportedAndIgnored) {
    animator.SetBool("Showing", true);
    ::testing::internal::CaptureStderr();
    animator.SetInteger("Showing", 3);
    animator.SetTrigger("Showing");
    const bool consumed = animator.ConsumeTrigger("Showing");
    const int asInteger = animator.GetInteger("Showing");
    const std::string messages = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(consumed);
    EXPECT_EQ(asInteger, 0);
    EXPECT_TRUE(animator.GetBool("Showing"));
    EXPECT_NE(messages.find("Animator on 'Frame': parameter 'Showing' is of type bool, not integer"), std::string::npos)
        << messages;
    EXPECT_NE(messages.find("not trigger"), std::string::npos) << messages;
}

}  // namespace
}  // namespace engine
