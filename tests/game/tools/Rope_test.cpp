// The rope and the cable hang from the cable point of the tool in use: they follow it across tool
// swaps, hide for a tool without a cable and at the stage end, and the rope keeps its length however
// fast the tool moves.
#include "game/tools/Rope.h"

#include <cmath>

#include "ToolsTestScene.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TubeRenderer.h"
#include "game/tools/Cable.h"
#include "game/tools/RopeToolTargetController.h"

namespace tools_test {
namespace {

constexpr int kSegments = 10;
// The y scale of a segment. Neighbours start at twice this, 0.2 units apart, so the nine gaps
// between ten segments make 1.8 units.
constexpr float kHeightScale = 0.1f;

// The template the rope calls for each of its segments. It switches off collisions between the
// rope's layer and every layer, its own included, so segments neither push one another nor catch
// on tools and teeth.
engine::GameObject* Segment(engine::Scene& scene, engine::Transform* parent) {
    engine::PhysicsLayers& layers = engine::PhysicsLayers::Global();
    const int rope = layers.Add("Rope");
    for (int other = 0; other < engine::PhysicsLayers::kMaxLayers; ++other) layers.SetCollision(rope, other, false);
    engine::GameObject& s = scene.CreateObject("Segment", parent);
    s.SetLayer(rope);
    s.transform().SetLocalScale({0.03f, kHeightScale, 0.03f});
    s.AddComponent<engine::CapsuleCollider>();
    s.AddComponent<engine::Rigidbody>();
    return &s;
}

// Gives every loaded tool a cable point and adds a rope and a cable to the scene, keeping the
// points by kind so that the tests can compare positions with them.
class RopeTest : public ToolsTest {
protected:
    // Plaque and caries tools have a cable, the destruction hammer has none.
    void SetUp() override {
        ToolsTest::SetUp();
        // The hook must be set before Load, which builds the tools and so calls it.
        onToolBuilt = [this](engine::Scene& s, Kind k, ToolParts& p) {
            auto& point = s.CreateObject("CablePoint", &p.tool->transform());
            point.transform().SetLocalPosition({0, 0.2f, -1.5f});
            // Kinematic, so the point goes where the tool carries it and is not moved by gravity
            // or by the pull of the rope.
            point.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            point.AddComponent<RopeToolTargetController>().usingCable = k != Kind::Destruction;
            points[static_cast<std::size_t>(k)] = &point.transform();
        };
        Load({Kind::Plaque, Kind::Caries, Kind::Destruction}, [this](engine::Scene& s) {
            auto& ropeObject = s.CreateObject("Rope");
            tube = &s.CreateObject("Tube", &ropeObject.transform()).AddComponent<engine::TubeRenderer>();
            rope = &ropeObject.AddComponent<Rope>();
            rope->RoapSegmentTemplate = &Segment;
            rope->SegmentsCount = kSegments;
            auto& cableObject = s.CreateObject("Cable");
            cable = &cableObject.AddComponent<Cable>();
            cable->ControllSegment = &s.CreateObject("End", &cableObject.transform()).transform();
        });
    }

    // Only for the three kinds loaded in SetUp; the entries of the others stay null.
    glm::vec3 PointOf(Kind k) const { return points[static_cast<std::size_t>(k)]->position(); }
    glm::vec3 SegmentAt(int i) const { return rope->segments()[static_cast<std::size_t>(i)]->position(); }

    // The widest step from one segment to the next, and whether every segment is still a number.
    float WidestStep() const {
        float widest = 0.0f;
        for (int i = 1; i < kSegments; ++i) {
            const float step = glm::length(SegmentAt(i) - SegmentAt(i - 1));
            // Needed because std::max(widest, NaN) returns widest and would hide a broken segment.
            // Infinity makes any upper limit fail instead.
            if (!std::isfinite(step)) return INFINITY;
            widest = std::max(widest, step);
        }
        return widest;
    }

    // Follows the whole chain from the tool outwards: the rope's target, its first segment, the
    // end of the cable and the first point of the drawn tube must all meet at the cable point,
    // with both visible.
    void ExpectOn(Kind k) {
        EXPECT_EQ(rope->toolTarget(),
                  points[static_cast<std::size_t>(k)]->gameObject().GetComponent<engine::Rigidbody>());
        EXPECT_LT(glm::length(SegmentAt(0) - PointOf(k)), 1e-4f);
        EXPECT_LT(glm::length(cable->ControllSegment->position() - PointOf(k)), 1e-4f);
        EXPECT_LT(glm::length(tube->points().front() - SegmentAt(0)), 1e-4f);
        EXPECT_TRUE(tube->enabled());
        EXPECT_TRUE(cable->gameObject().activeSelf());
    }
    // The two hide differently: the rope only has its tube switched off, while the cable's whole
    // object becomes inactive.
    void ExpectHidden() {
        EXPECT_FALSE(tube->enabled());
        EXPECT_FALSE(cable->gameObject().activeSelf());
    }

    std::array<engine::Transform*, kToothIssueKinds> points{};
    Rope* rope = nullptr;
    Cable* cable = nullptr;
    engine::TubeRenderer* tube = nullptr;
};

TEST_F(RopeTest, SegmentsStartHangingStraightDownTwiceTheirHeightScaleApart) {
    // No frame is stepped here, so the events alone must create the segments, and physics has had
    // no chance to move them. Segment 9, for instance, is expected 9 * 0.2 = 1.8 units below the
    // point.
    StagesController::RequestStageSpawn.Raise(0, stage);
    TeethController::CleaningStageChanged.Raise(Kind::Plaque, Kind::None, 1);
    ASSERT_TRUE(rope->initialized());
    ASSERT_EQ(rope->segments().size(), static_cast<std::size_t>(kSegments));
    for (int i = 0; i < kSegments; ++i) {
        const glm::vec3 expected = PointOf(Kind::Plaque) - glm::vec3(0, 2 * kHeightScale * static_cast<float>(i), 0);
        EXPECT_LT(glm::length(SegmentAt(i) - expected), 1e-4f) << "segment " << i;
    }
    EXPECT_EQ(tube->points().size(), static_cast<std::size_t>(kSegments));
    EXPECT_EQ(tube->crossSegments(), 8);
}

TEST_F(RopeTest, FollowsTheToolInUseAcrossASwap) {
    BringIn(Kind::Plaque);
    ExpectOn(Kind::Plaque);
    const std::size_t made = rope->segments().size();

    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::Plaque, 1);
    Step(40);
    ExpectOn(Kind::Caries);
    EXPECT_EQ(rope->segments().size(), made) << "the segments are made once";
    // Ten segments have nine gaps, so each may take a ninth of the full length, plus a little for
    // rounding.
    EXPECT_LE(WidestStep(), rope->MaxLength() / (kSegments - 1) + 1e-4f);
}

TEST_F(RopeTest, HidesForAToolWithoutACableAndAtTheStageEndAndShowsAgainAfter) {
    BringIn(Kind::Plaque);
    TeethController::CleaningStageChanged.Raise(Kind::Destruction, Kind::Plaque, 1);
    Step(5);
    ExpectHidden();
    // Hiding is not enough: the rope must also let go of the plaque tool it hung from before.
    EXPECT_EQ(rope->toolTarget(), nullptr);

    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::Destruction, 1);
    Step(5);
    ExpectOn(Kind::Caries);
    // The caries tool does have a cable, so here it is the end of the stage alone that hides the
    // rope.
    StagesController::StageFinished.Raise(0, true, false);
    Step(5);
    ExpectHidden();

    // The previous kind is None, as at the start of a stage; the rope must come back although the
    // stage end hid it.
    TeethController::CleaningStageChanged.Raise(Kind::Plaque, Kind::None, 1);
    Step(40);
    ExpectOn(Kind::Plaque);
}

// However the tool moves, every frame ends with the rope no longer than it may be, and it comes back
// to rest hanging below the tool.
struct Sweep {
    const char* name;
    bool teleport;  // the cable point itself jumps (a tool swap far away), or the finger drags the tool
};

// RopeTest is a plain fixture without parameters, so the parameter interface is mixed in beside it
// instead of deriving from TestWithParam.
class RopeSweepTest : public RopeTest, public testing::WithParamInterface<Sweep> {};

TEST_P(RopeSweepTest, StaysWithinItsLengthWhenTheToolCrossesTheScreenInOneFrame) {
    BringIn(Kind::Plaque);
    Step(120);
    const float widest = rope->MaxLength() / (kSegments - 1) + 1e-4f;
    engine::Transform& point = *points[static_cast<std::size_t>(Kind::Plaque)];
    for (int sweep = 0; sweep < 8; ++sweep) {
        // Sides alternate with every sweep and height changes on every third, so the eight sweeps
        // reach all four corners and no two in a row end at the same one.
        const bool right = sweep % 2 == 0;
        if (GetParam().teleport) {
            // Moves the point by 12 units sideways in its tool's space with no frame in between,
            // far more than the 1.8 units the rope starts with.
            point.SetLocalPosition({right ? 6.0f : -6.0f, sweep % 3 == 0 ? 4.0f : -4.0f, -1.5f});
        } else {
            // Sets the finger down at one side and lets a frame see it there; the second touch, at
            // the opposite corner, is first seen by the first step of the loop below.
            Touch({right ? 10.0f : kWidth - 10.0f, sweep % 3 == 0 ? 100.0f : kHeight - 100.0f});
            Step();
            Touch({right ? kWidth - 10.0f : 10.0f, sweep % 3 == 0 ? kHeight - 100.0f : 100.0f});
        }
        for (int f = 0; f < 20; ++f) {
            Step();
            // Checked after every frame and not just at the end, since a stretch that recovers
            // within a few frames would otherwise pass unseen. The assert stops at the first bad
            // frame.
            ASSERT_LE(WidestStep(), widest) << "sweep " << sweep << " frame " << f;
            ASSERT_LT(glm::length(SegmentAt(0) - PointOf(Kind::Plaque)), 1e-4f);
        }
    }
    Lift();
    // Time for the swinging to die down. Afterwards each segment must be lower than the one before
    // it, which rules out a rope left folded or tangled without asking for a perfectly straight
    // line.
    Step(300);
    for (int i = 1; i < kSegments; ++i) EXPECT_LT(SegmentAt(i).y, SegmentAt(i - 1).y) << "segment " << i;
    EXPECT_LE(WidestStep(), widest);
}

INSTANTIATE_TEST_SUITE_P(Moves, RopeSweepTest, testing::Values(Sweep{"finger_drag", false}, Sweep{"teleport", true}),
                         [](const testing::TestParamInfo<Sweep>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tools_test
