// A rope of ten jointed segments hanging from a kinematic point that the player moves.
#include "PhysicsTestScene.h"
#include "engine/physics/CharacterJoint.h"

namespace engine::test {
namespace {

constexpr int kSegments = 10;
constexpr float kHeightScale = 0.1f;  // a capsule of height 2 scaled to 0.2

class RopeTest : public PhysicsTest {
protected:
    RopeTest() {
        const int rope = PhysicsLayers::Global().Add("Rope");
        PhysicsLayers::Global().SetCollision(rope, rope, false);
        target = &scene.CreateObject("target");
        target->transform().SetPosition({0, 2, 0});
        Body(*target, true);
        for (int i = 0; i < kSegments; ++i) {
            GameObject& s = scene.CreateObject("segment" + std::to_string(i));
            s.SetLayer(rope);
            s.transform().SetLocalScale({0.05f, kHeightScale, 0.05f});
            s.transform().SetPosition(target->transform().position() - glm::vec3(0, 2 * kHeightScale * i, 0));
            s.AddComponent<CapsuleCollider>();
            Rigidbody& rb = s.AddComponent<Rigidbody>();
            rb.SetMass(0.1f);
            rb.SetAngularDrag(2);
            segments.push_back(&s);
        }
        for (int i = 0; i < kSegments; ++i) {
            auto& joint = segments[i]->AddComponent<CharacterJoint>();
            joint.SetSwingLimitSpring({0.5f, 0.05f});
            joint.SetAutoConfigureConnectedAnchor(false);
            joint.SetConnectedAnchor({0, -1, 0});
            joint.SetLowTwistLimit({-20});
            joint.SetHighTwistLimit({20});
            joint.SetEnablePreprocessing(true);
            joint.SetEnableProjection(true);
            if (i > 0) {
                joint.SetConnectedBody(segments[i - 1]->GetComponent<Rigidbody>());
            } else {
                joint.SetConnectedAnchor({0, 0, 0});
                joint.SetConnectedBody(target->GetComponent<Rigidbody>());
                segments[0]->GetComponent<Rigidbody>()->SetIsKinematic(true);
            }
        }
    }

    void MoveTarget(const glm::vec3& p) {
        target->transform().SetPosition(p);
        segments[0]->transform().SetPosition(p);  // the rope keeps its first segment on the tool
    }

    // Each segment hangs from the bottom of the one above: the gap between the two anchor points.
    float WidestGap() const {
        float widest = 0;
        for (int i = 1; i < kSegments; ++i) {
            const glm::vec3 bottom = segments[i - 1]->transform().TransformPoint({0, -1, 0});
            widest = std::max(widest, glm::length(segments[i]->transform().position() - bottom));
        }
        return widest;
    }

    GameObject* target = nullptr;
    std::vector<GameObject*> segments;
};

TEST_F(RopeTest, HangsBelowItsAnchorAndFollowsIt) {
    Step(400);  // long enough to come to rest and fall asleep
    EXPECT_TRUE(segments.back()->GetComponent<Rigidbody>()->IsSleeping());
    for (int i = 0; i < kSegments; ++i) ASSERT_TRUE(segments[i]->GetComponent<CharacterJoint>()->isBuilt()) << i;
    for (int i = 1; i < kSegments; ++i) {
        const glm::vec3 above = segments[i - 1]->transform().position(), here = segments[i]->transform().position();
        EXPECT_LT(here.y, above.y - 0.05f) << "segment " << i;
        EXPECT_LT(std::abs(here.x), 0.02f) << "segment " << i;
    }
    EXPECT_LT(WidestGap(), 0.02f);
    const float length = 2 - segments.back()->transform().position().y;
    EXPECT_NEAR(length, 0.1f * (kSegments - 1), 0.05f);

    // The player drags the tool one unit sideways over a second, then holds it still.
    for (int i = 1; i <= 50; ++i) {
        MoveTarget({0.02f * static_cast<float>(i), 2, 0});
        Step();
        EXPECT_LT(WidestGap(), 0.05f) << "while moving, step " << i;
    }
    // It swings on under its new anchor: over five seconds (three swings) its end stays below the
    // anchor on average, and always well below it.
    float meanX = 0;
    for (int i = 0; i < 250; ++i) {
        Step();
        const glm::vec3 bottom = segments.back()->transform().position();
        meanX += bottom.x / 250;
        EXPECT_GT(2 - bottom.y, 0.6f * length) << "step " << i;
    }
    EXPECT_NEAR(meanX, 1.0f, 0.05f);
    EXPECT_LT(WidestGap(), 0.02f);
}

}  // namespace
}  // namespace engine::test
