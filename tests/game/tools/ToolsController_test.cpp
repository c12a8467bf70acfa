// Activation by the finger (with and without the activation circle), swaps between cleaning stages and
// the position a tool hands on to the next.
#include "ToolsTestScene.h"
#include "engine/ui/Image.h"
#include "game/tools/ToolActivationTimerBackground.h"
#include "game/tools/ToolActivationTimerImage.h"

namespace tools_test {
namespace {

// One press of the finger. Hold frames count from 1, the first frame that sees the finger down.
struct ActivationCase {
    const char* name;
    int showActivationCircle;  // -1: the key is absent
    float activationTime;
    int holdFrames;
    int activatesOnHoldFrame;  // 0: not while held
    float lastProgress;        // the circle when the finger lifts; -1: no progress reported while held
};

class Activation : public ToolsTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(Activation, FollowsTheFingerAfterTheHoldTime) {
    const ActivationCase& c = GetParam();
    // An absent key is its own case and has to behave like 0, with the circle off.
    if (c.showActivationCircle >= 0) prefs.SetInt("ShowActivationCircle", c.showActivationCircle);
    toolsSet.drillConfig.toolActivationTime = c.activationTime;
    Load({Kind::Plaque});
    BringIn(Kind::Plaque);

    // frame() is the last frame that ran, so the press is first seen one frame later. Activation
    // on hold frame n is therefore logged as pressed + n - 1.
    const std::int64_t pressed = frame() + 1;
    Touch({360, 640});
    Step(c.holdFrames);
    std::vector<std::string> expected;
    if (c.activatesOnHoldFrame > 0)
        expected.push_back(std::to_string(pressed + c.activatesOnHoldFrame - 1) + " Activated true");
    EXPECT_EQ(events.lines, expected);
    EXPECT_EQ(controller->isToolActivated(), c.activatesOnHoldFrame > 0);
    if (c.lastProgress < 0) {
        EXPECT_TRUE(events.progress.empty());
    } else {
        // Progress is reported once per held frame and goes on after the activation. With 0.25 s
        // the tool activates on frame 16, and frames 17 to 20 still report a full circle.
        ASSERT_EQ(events.progress.size(), static_cast<std::size_t>(c.holdFrames));
        EXPECT_FLOAT_EQ(events.progress.back(), c.lastProgress);
    }

    // Lifting the finger deactivates in the next frame and empties the circle.
    events.Clear();
    Lift();
    Step();
    const std::vector<std::string> deactivated{std::to_string(frame()) + " Activated false"};
    EXPECT_EQ(events.lines, c.activatesOnHoldFrame > 0 ? deactivated : std::vector<std::string>{});
    // The reset to 0 depends on the activation time and not on the circle setting. The cases with
    // the circle off and a time of 1 s report it too, and the one with a time of zero reports
    // nothing.
    EXPECT_EQ(events.progress, c.activationTime != 0.0f ? std::vector<float>{0.0f} : std::vector<float>{});
    EXPECT_FALSE(controller->isToolActivated());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Activation,
    ::testing::Values(ActivationCase{"CircleKeyAbsentActivatesInTheFrameTheFingerGoesDown", -1, 1.0f, 3, 1, -1.0f},
                      ActivationCase{"CircleOffActivatesAtOnce", 0, 1.0f, 3, 1, -1.0f},
                      ActivationCase{"CircleOnHalfHoldShowsHalfTheCircle", 1, 1.0f, 32, 0, 0.5f},
                      ActivationCase{"CircleOnFullHoldActivates", 1, 1.0f, 64, 64, 1.0f},
                      ActivationCase{"CircleOnShortActivationTime", 1, 0.25f, 20, 16, 1.0f},
                      ActivationCase{"CircleOnZeroActivationTimeActivatesAtOnce", 1, 0.0f, 3, 1, -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolsTest, SpawnCentresAndLocksEveryTool) {
    Load({Kind::Plaque, Kind::Caries});
    // One mover is first unlocked away from the centre, so the checks below see the spawn reset it
    // and not merely its initial state.
    Part(Kind::Plaque).mover->UnlockMovement(12.0f, 0.5f);
    StagesController::RequestStageSpawn.Raise(0, stage);
    for (Kind k : {Kind::Plaque, Kind::Caries}) {
        EXPECT_FALSE(Part(k).mover->canMove());
        EXPECT_EQ(Part(k).mover->GetCurrentLogicPosition(), glm::vec2(0.0f));
        EXPECT_FALSE(Part(k).object->activeSelf());
    }
    EXPECT_EQ(controller->currentToolConfig(), nullptr);
}

// The swap is a trip of the whole controller: out to the far point with the old tool, then back to
// the origin with the new one. Exchanging the objects at the far point keeps the change away from
// the working position.
TEST_F(ToolsTest, SwapTakesHalfASecondAndChangesTheToolHalfway) {
    Load({Kind::Plaque, Kind::Caries});
    BringIn(Kind::Plaque);
    ASSERT_TRUE(Part(Kind::Plaque).object->activeSelf());

    // The incoming kind comes first and the outgoing one second. The event already empties the
    // circle and locks the outgoing mover, before any frame runs.
    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::Plaque, 2);
    EXPECT_EQ(events.progress, std::vector<float>{0.0f});
    EXPECT_FALSE(Part(Kind::Plaque).mover->canMove());
    // 1/64 s frames at 2 per second: 16 frames to the far point, 32 to the end.
    Step(15);
    // Frame 15 is the last one with the old tool; the exchange belongs to frame 16, when the far
    // point is reached.
    EXPECT_TRUE(Part(Kind::Plaque).object->activeSelf());
    EXPECT_FALSE(Part(Kind::Caries).object->activeSelf());
    Step();
    EXPECT_FALSE(Part(Kind::Plaque).object->activeSelf());
    EXPECT_TRUE(Part(Kind::Caries).object->activeSelf());
    const glm::vec3 farPoint = controller->transform().localPosition();
    EXPECT_NEAR(farPoint.x, ToolsController::kSwapDistance, 1e-5f);
    EXPECT_NEAR(farPoint.z, -ToolsController::kSwapDistance, 1e-5f);
    // Frame 31 of 32: the new tool is visible but still locked, since its mover is freed only when
    // the controller is back.
    Step(15);
    EXPECT_TRUE(controller->isSwaping());
    EXPECT_FALSE(Part(Kind::Caries).mover->canMove());
    Step();
    EXPECT_FALSE(controller->isSwaping());
    EXPECT_TRUE(Part(Kind::Caries).mover->canMove());
    EXPECT_NEAR(glm::length(controller->transform().localPosition()), 0.0f, 1e-6f);
    EXPECT_EQ(controller->currentToolConfig(), &toolsSet.fillerConfig);
}

// The finger does not have to be lifted and pressed again; being down when the swap ends is
// enough.
TEST_F(ToolsTest, AFingerHeldThroughASwapReactivatesTheNewToolWhenTheSwapEnds) {
    Load({Kind::Plaque, Kind::Caries});
    BringIn(Kind::Plaque);
    Touch({360, 640});
    Step();
    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::Plaque, 2);
    // Drops whatever the press and the change reported. The 32 frames of the swap may then hold a
    // single report, the activation in the last of them.
    events.Clear();
    Step(32);
    EXPECT_EQ(events.lines, std::vector<std::string>{std::to_string(frame()) + " Activated true"});
    EXPECT_TRUE(controller->isToolActivated());
}

TEST_F(ToolsTest, TheNextToolStartsWhereTheOutgoingOneWas) {
    Load({Kind::Plaque, Kind::Caries});
    BringIn(Kind::Plaque);
    // Drag the drill up and to the left.
    Touch({400, 500});
    Step();
    pointer.position = {350, 600};
    Step();
    Lift();
    // The release starts a glide, so the tool travels on for these frames and ends well away from
    // where the drag left it.
    Step(30);
    const glm::vec2 aim = Part(Kind::Plaque).mover->GetCurrentLogicPosition();
    ASSERT_GT(aim.x, 0.0f);
    ASSERT_GT(aim.y, 0.0f);
    const glm::vec3 objectPosition = Part(Kind::Plaque).object->transform().localPosition();

    // The change locks the outgoing mover at once, so what remains of the glide cannot shift the
    // position between reading `aim` and handing it on.
    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::Plaque, 2);
    // The incoming object is placed during the event, while it is still hidden, so it is in the
    // right place when it appears halfway.
    EXPECT_EQ(Part(Kind::Caries).object->transform().localPosition(), objectPosition);
    Step(32);
    // The logical position is compared exactly: it is handed over as it is, without a round trip
    // through the normalised 0..1 form.
    EXPECT_EQ(controller->savedPosition(), aim);
    EXPECT_EQ(Part(Kind::Caries).mover->GetCurrentLogicPosition(), aim);
}

TEST_F(ToolsTest, AfterTheLastCleaningStageNoToolShowsAndTouchingActivatesNothing) {
    Load({Kind::Plaque});
    BringIn(Kind::Plaque);
    TeethController::CleaningStageChanged.Raise(Kind::None, Kind::Plaque, 0);
    // Runs the swap to its end first, so the touch below is refused for lack of a tool and not
    // because a swap is in progress.
    Step(32);
    EXPECT_FALSE(Part(Kind::Plaque).object->activeSelf());
    events.Clear();
    Touch({360, 640});
    Step(5);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_FALSE(controller->isToolActivated());
}

// The cleaning stage ends under the finger (its last fix comes while the tool works), and the change
// leads to no tool: the last cleaning stage done (None) or a kind the rig has no tool for.
struct EndUnderTheFingerCase {
    const char* name;
    Kind next;
    int liftAfterFrames;  // frames after the change before the finger goes up; -1: it stays down
};

class EndUnderTheFinger : public ToolsTest, public ::testing::WithParamInterface<EndUnderTheFingerCase> {};

// A change that leads to no tool still runs the full swap. The active tool has to be switched off
// at its start, and the swap's end must not switch anything on, even with the finger still down.
TEST_P(EndUnderTheFinger, DeactivatesTheToolAndNothingReactivatesItWhenTheSwapEnds) {
    const EndUnderTheFingerCase& c = GetParam();
    Load({Kind::Plaque});
    BringIn(Kind::Plaque);
    Touch({360, 640});
    Step(5);
    ASSERT_TRUE(controller->isToolActivated());
    ASSERT_TRUE(Part(Kind::Plaque).capsule->enabled());

    events.Clear();
    const std::int64_t changedAfter = frame();
    TeethController::CleaningStageChanged.Raise(c.next, Kind::Plaque, 0);
    for (int i = 0; i < 40; ++i) {  // past the end of the 0.5 s swap
        // The lift comes before the step, so 0 means the finger is already up in the first frame
        // after the change. With -1 the condition is never met.
        if (i == c.liftAfterFrames) Lift();
        Step();
    }
    // The exact list checks two things: the deactivation comes in the first frame after the
    // change, and neither the lift nor the end of the swap adds another report.
    EXPECT_EQ(events.Only("Activated"),
              std::vector<std::string>{std::to_string(changedAfter + 1) + " Activated false"});
    EXPECT_FALSE(controller->isSwaping());
    EXPECT_FALSE(controller->isToolActivated());
    // The capsule is checked separately from the controller's flag, because an enabled capsule
    // could go on reporting contacts.
    EXPECT_FALSE(Part(Kind::Plaque).capsule->enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, EndUnderTheFinger,
                         ::testing::Values(EndUnderTheFingerCase{"LastStageFingerUpAtOnce", Kind::None, 0},
                                           EndUnderTheFingerCase{"LastStageFingerUpMidSwap", Kind::None, 10},
                                           EndUnderTheFingerCase{"LastStageFingerKeptDown", Kind::None, -1},
                                           EndUnderTheFingerCase{"KindWithoutATool", Kind::Braces, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cleaning stage can name a kind the rig lacks. The current tool is then null, and a press has
// to cope with that without reporting an activation.
TEST_F(ToolsTest, AKindWithoutAToolCannotBeActivated) {
    Load({Kind::Plaque});
    BringIn(Kind::Braces);
    EXPECT_EQ(controller->currentToolObject(), nullptr);
    Touch({360, 640});
    Step(3);
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(ToolsTest, StageEndLocksEveryTool) {
    Load({Kind::Plaque});
    BringIn(Kind::Plaque);
    // Confirms the mover was free, so the lock seen after the event is the event's doing.
    ASSERT_TRUE(Part(Kind::Plaque).mover->canMove());
    StagesController::StageFinished.Raise(0, true, false);
    EXPECT_FALSE(Part(Kind::Plaque).mover->canMove());
}

TEST_F(ToolsTest, MultiTouchIsSwitchedOff) {
    Load({Kind::Plaque});
    EXPECT_FALSE(engine.input().multiTouchEnabled());
}

// Both widgets listen to the hold progress and drive the Image on their own object, which is why
// each Image is added just before its widget.
TEST_F(ToolsTest, ActivationWidgetsShowTheHoldProgress) {
    prefs.SetInt("ShowActivationCircle", 1);
    engine::Image* fill = nullptr;
    engine::Image* background = nullptr;
    Load({Kind::Plaque}, [&](engine::Scene& s) {
        auto& a = s.CreateObject("Fill");
        fill = &a.AddComponent<engine::Image>();
        a.AddComponent<ToolActivationTimerImage>();
        auto& b = s.CreateObject("Background");
        background = &b.AddComponent<engine::Image>();
        b.AddComponent<ToolActivationTimerBackground>();
    });
    // Before any progress is reported, the widgets already have to show the empty state: no fill
    // and no background.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(fill->fillMethod(), engine::Image::FillMethod::Radial);
    EXPECT_FALSE(background->enabled());
    BringIn(Kind::Plaque);
    Touch({360, 640});
    // 16 frames of 1/64 s are a quarter of the 1 s activation time, hence the fill of 0.25. The
    // background is on at that progress and off again once the lift reports 0.
    Step(16);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_TRUE(background->enabled());
    Lift();
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FALSE(background->enabled());
}

}  // namespace
}  // namespace tools_test
