// Dragging the tool: gains normalised by the screen height, the glide after release, the edge scroll,
// the buttons' strip at the top, locks, the tip's depth per jaw and the published position.
#include "ToolsTestScene.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/OptionsWindow.h"

namespace tools_test {
namespace {

// The expected glide, edge scroll and tip easing are computed from this frame time, so it has to
// match the step the scene runs with.
constexpr float kDt = 1.0f / 64.0f;

// Fixture with one Plaque tool. Ready or Load has to run before mover(), because the part it reads
// belongs to the loaded scene.
class Movement : public ToolsTest {
protected:
    ToolMover& mover() { return *Part(Kind::Plaque).mover; }
    void Ready() {
        Load({Kind::Plaque});
        BringIn(Kind::Plaque);
    }
    // Finger down at `from` for a frame, then at `to` for a frame.
    void Drag(glm::vec2 from, glm::vec2 to) {
        // Movement comes from the difference between two frames, so the finger first needs a frame
        // at its starting point. Putting it down at `to` straight away would leave nothing to
        // measure from.
        Touch(from);
        Step();
        pointer.position = to;
        Step();
    }
};

struct DragCase {
    const char* name;
    bool working;
    glm::vec2 from, to;  // pixels on a 720 x 1280 screen, inside the middle band (no edge scroll)
    glm::vec2 expected;  // logical position after the drag: yaw in degrees, height
};

class DragMove : public Movement, public ::testing::WithParamInterface<DragCase> {};

// Both axes divide the pixel shift by the height of 1280, so X does not depend on the screen
// width. The inactive height gain is 6: 64 / 1280 * 6 = 0.3. The working case implies gains of 90
// and 5.5: 0.1 * 90 = 9 degrees and 0.05 * 5.5 = 0.275.
TEST_P(DragMove, MovesByThePixelsOverTheScreenHeightTimesTheGain) {
    const DragCase& c = GetParam();
    Ready();
    // The event alone switches the mover to its active gains, so no contact has to be simulated.
    if (c.working) Tool::Working.Raise(true);
    Drag(c.from, c.to);
    EXPECT_NEAR(mover().GetCurrentLogicPosition().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(mover().GetCurrentLogicPosition().y, c.expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragMove,
                         ::testing::Values(
                             // 128 px is a tenth of the height: 13 degrees at the inactive gain 130.
                             DragCase{"RightLowersX", false, {300, 600}, {428, 600}, {-13.0f, 0.0f}},
                             DragCase{"LeftRaisesX", false, {428, 600}, {300, 600}, {13.0f, 0.0f}},
                             DragCase{"UpRaisesY", false, {360, 600}, {360, 664}, {0.0f, 0.3f}},
                             DragCase{"DownLowersY", false, {360, 600}, {360, 536}, {0.0f, -0.3f}},
                             // Almost a screen height up would raise Y by 5.6; the bounds hold it at 1.5.
                             DragCase{"AScreenHeightUpStopsAtTheBound", false, {360, 10}, {360, 1210}, {0.0f, 1.5f}},
                             DragCase{"WorkingUsesTheActiveGains", true, {300, 600}, {428, 664}, {-9.0f, 0.275f}},
                             DragCase{"TheTopStripIsLeftToTheButtons", false, {360, 1220}, {420, 1270}, {0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The glide speed is the last drag's shift per frame: 64 / 1280 * 130 = 6.5 degrees. Its sign
// follows the finger, so it is subtracted from X. Five glide frames bring X to about -26.6, short
// of the bound at 40, so clamping does not disturb the numbers.
TEST_F(Movement, AfterReleaseTheToolGlidesOnWithADecayingSpeed) {
    Ready();
    Drag({300, 600}, {364, 600});
    float x = mover().GetCurrentLogicPosition().x;
    float speed = mover().glideSpeed().x;
    ASSERT_NEAR(speed, 6.5f, 1e-4f);
    Lift();
    for (int i = 0; i < 5; ++i) {
        Step();
        // The speed decays before it is applied. The first frame after the release therefore moves
        // by 6.5 * 0.84375, about 5.48 degrees, and not by the full 6.5.
        speed *= 1.0f - kDt * 10.0f;
        x -= speed;
        EXPECT_NEAR(mover().glideSpeed().x, speed, 1e-4f);
        EXPECT_NEAR(mover().GetCurrentLogicPosition().x, x, 1e-3f);
    }
}

TEST_F(Movement, ALockedToolIgnoresTheFingerAndStopsGliding) {
    Ready();
    Drag({300, 600}, {428, 600});
    mover().LockMovement();
    const glm::vec2 frozen = mover().GetCurrentLogicPosition();
    // The finger travels and then lifts while the lock holds. Neither the drag nor the speed left
    // from the earlier one may reach the position.
    pointer.position = {200, 900};
    Step();
    Lift();
    Step(3);
    EXPECT_EQ(mover().GetCurrentLogicPosition(), frozen);
    EXPECT_EQ(mover().glideSpeed(), glm::vec2(0.0f));
}

// The mover has to keep following the finger while locked, without moving the tool. If it still
// measured from the point before the lock, the 120 px to the right would turn the tool by about
// 12.2 degrees in the first free frame.
TEST_F(Movement, AFingerThatMovedDuringALockPushesFromWhereItIsAtTheUnlock) {
    Ready();
    Touch({300, 600});
    Step();
    mover().LockMovement();
    // 420 of 720 px is still inside the middle band, so the edge scroll adds nothing to the
    // expected zero.
    pointer.position = {420, 700};
    Step(3);
    mover().UnlockMovement();
    Step();
    EXPECT_EQ(mover().GetCurrentLogicPosition(), glm::vec2(0.0f));
}

struct EdgeCase {
    const char* name;
    float widthShare;  // where the finger rests, as a share of the screen width
    float turnPerK;    // the change of X per frame, in units of k
};

class EdgeScroll : public Movement, public ::testing::WithParamInterface<EdgeCase> {};

// The outer 30 percent on each side turns the tool, and the rate grows linearly toward the edge.
// At a share of 0.1 it is 1 - 0.1 / 0.3, about 0.67 k, and at 0.9 it is the same with the opposite
// sign. One k is 130 / 64 * 0.3, about 0.61 degrees per frame.
TEST_P(EdgeScroll, AFingerRestingNearAnEdgeKeepsTurningTheTool) {
    const EdgeCase& c = GetParam();
    Ready();
    Touch({c.widthShare * kWidth, 600});
    Step();
    const float before = mover().GetCurrentLogicPosition().x;
    // The finger rests during this second frame, so the measured change holds edge scroll and no
    // drag.
    Step();
    const float k = 130.0f * kDt * 0.3f;  // gain x frame time x edgeSpeedMultiplier
    EXPECT_NEAR(mover().GetCurrentLogicPosition().x - before, c.turnPerK * k, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeScroll,
                         ::testing::Values(EdgeCase{"VeryLeftEdge", 0.0f, 1.0f},
                                           EdgeCase{"TenPercentFromTheLeft", 0.1f, 1.0f - 0.1f / 0.3f},
                                           EdgeCase{"MiddleBandLeftEnd", 0.3f, 0.0f}, EdgeCase{"Middle", 0.5f, 0.0f},
                                           EdgeCase{"TenPercentFromTheRight", 0.9f, -(0.9f - 0.7f) / 0.3f},
                                           EdgeCase{"VeryRightEdge", 1.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Movement, TheTipEasesTowardTheDepthOfTheJawItIsOver) {
    Ready();
    engine::Transform& tip = *Part(Kind::Plaque).tip;
    // Height 0 counts as the lower jaw.
    ASSERT_EQ(mover().GetCurrentLogicPosition().y, 0.0f);
    float z = tip.localPosition().z;
    // A direct call makes one easing step, which covers 5 / 64 of the distance left to the lower
    // jaw's depth of -2.2.
    mover().RefreshPosition();
    z += (-2.2f - z) * (kDt * 5.0f);
    EXPECT_NEAR(tip.localPosition().z, z, 1e-5f);
    Step(300);
    EXPECT_NEAR(tip.localPosition().z, -2.2f, 1e-3f);

    // Any height above 0 selects the upper jaw and its depth of -2.7. The glide after the release
    // only carries the tool further up.
    Drag({360, 600}, {360, 664});
    Lift();
    Step(300);
    ASSERT_GT(mover().GetCurrentLogicPosition().y, 0.0f);
    EXPECT_NEAR(tip.localPosition().z, -2.7f, 1e-3f);
}

TEST_F(Movement, PlacesTheMoverAndPublishesTheNormalisedPosition) {
    Ready();
    Drag({300, 600}, {428, 664});
    ASSERT_FALSE(events.positions.empty());
    const glm::vec2 last = events.positions.back();
    // The bounds of 40 degrees and 1.5 either side of the centre map to 0..1. Here yaw -13 gives
    // 0.3375 and height 0.3 gives 0.6.
    EXPECT_NEAR(last.x, -13.0f / 80.0f + 0.5f, 1e-5f);
    EXPECT_NEAR(last.y, 0.3f / 3.0f + 0.5f, 1e-5f);
    const engine::Transform& t = mover().transform();
    EXPECT_NEAR(t.localPosition().y, 0.3f, 1e-5f);
    EXPECT_NEAR(t.localPosition().z, -2.0f, 1e-6f);
    // The yaw is read back from the rotated forward axis, which avoids depending on how the
    // quaternion splits into Euler angles.
    const glm::vec3 forward = t.localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), -13.0f, 1e-3f);
}

TEST_F(Movement, TheTargetingMarkFollowsTheSetting) {
    toolsSet.drillConfig.showTargetingCircle = false;
    engine::MeshRenderer* mark = nullptr;
    // The renderer is added while the scene is being built, so it is already on the tip when the
    // mover applies the setting.
    Load({Kind::Plaque},
         [&](engine::Scene&) { mark = &Part(Kind::Plaque).tip->gameObject().AddComponent<engine::MeshRenderer>(); });
    BringIn(Kind::Plaque);
    EXPECT_FALSE(mark->enabled());
}

// Hiding works on the tip's own object, while the lock is the mover's; the second call has to undo
// both.
TEST_F(Movement, AnExtractionHidesTheTipUntilTheToothIsOut) {
    Ready();
    mover().OnDeadToothRemovingStarted();
    EXPECT_FALSE(mover().canMove());
    EXPECT_FALSE(Part(Kind::Plaque).tip->gameObject().activeSelf());
    mover().OnDeadToothRemoved();
    EXPECT_TRUE(mover().canMove());
    EXPECT_TRUE(Part(Kind::Plaque).tip->gameObject().activeSelf());
}

TEST_F(Movement, TheOptionsWindowLocksAndUnlocks) {
    Ready();
    OptionsWindow::RequestToolMovementLock.Raise(true);
    EXPECT_FALSE(mover().canMove());
    OptionsWindow::RequestToolMovementLock.Raise(false);
    EXPECT_TRUE(mover().canMove());
}

}  // namespace
}  // namespace tools_test
