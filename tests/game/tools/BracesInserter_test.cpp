// The shipped braces inserter: after each placed bracket it swings out and back, locked and with its tip
// off, and carries a new bracket from the far point on.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "ToolsTestScene.h"
#include "content/templates/ToolTemplates.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/braces/BracesConfig.h"
#include "game/issues/braces/BracesInserterTool.h"

namespace tools_test {
namespace {

class Inserter : public ToolsTest {
protected:
    BracesConfig braces;  // the defaults: a swing of 0.5 s, 32 frames of 1/64 s, 5 units out
    BracesInserterTool* inserter = nullptr;
    ToolMover* mover = nullptr;

    void SetUp() override {
        ToolsTest::SetUp();
        container.Bind(braces);
        engine.RegisterScene("Rig", [this](engine::Scene& s) {
            s.SetContainer(&container);
            controller = s.Instantiate(&BuildToolsRig)->GetComponent<ToolsController>();
        });
        engine.LoadScene("Rig", true);
        engine::GameObject* tool = controller->toolObjects[static_cast<std::size_t>(Kind::Braces)];
        inserter = tool->GetComponentInChildren<BracesInserterTool>(true);
        mover = tool->GetComponent<ToolMover>();
        BringIn(Kind::Braces);
    }
    glm::vec3 Offset() const { return inserter->toolTransform->localPosition() - inserter->startingPosition(); }
};

TEST_F(Inserter, IsAuthoredOnTheShippedTool) {
    ASSERT_NE(inserter, nullptr);
    ASSERT_NE(inserter->toolTransform, nullptr);
    ASSERT_NE(inserter->workingCollider, nullptr);
    ASSERT_NE(inserter->attachementBaseObject, nullptr);
    EXPECT_TRUE(inserter->attachementBaseObject->activeSelf());
    EXPECT_TRUE(inserter->attachementBaseObject->transform().IsChildOf(*inserter->toolTransform));
}

TEST_F(Inserter, SwingsOutAndBackInHalfASecondLockedAndReloadsHalfway) {
    Touch({360, 600});
    Step();
    ASSERT_TRUE(inserter->workingCollider->enabled());
    ASSERT_TRUE(mover->canMove());

    Braces::Attached.Raise();
    EXPECT_TRUE(inserter->swapping());
    EXPECT_FALSE(mover->canMove());
    EXPECT_FALSE(inserter->workingCollider->enabled());
    EXPECT_FALSE(inserter->attachementBaseObject->activeSelf());

    Step(8);  // a quarter of the way: right and back along the diagonal
    const float out = std::sin(0.25f * glm::pi<float>()) * braces.toolSwapAnimationDistance;
    EXPECT_NEAR(Offset().x, out, 1e-4f);
    EXPECT_NEAR(Offset().y, 0.0f, 1e-6f);
    EXPECT_NEAR(Offset().z, -out, 1e-4f);
    Step(7);
    EXPECT_FALSE(inserter->attachementBaseObject->activeSelf());
    Step();  // halfway, the far point
    EXPECT_TRUE(inserter->attachementBaseObject->activeSelf());

    Lift();  // a new touch during the swing activates the tool, but its tip stays off
    Step();
    Touch({360, 600});
    Step(14);
    EXPECT_TRUE(inserter->swapping());
    EXPECT_FALSE(inserter->workingCollider->enabled());
    EXPECT_FALSE(mover->canMove());

    Step();  // 32 frames of 1/64 s
    EXPECT_FALSE(inserter->swapping());
    EXPECT_EQ(inserter->toolTransform->localPosition(), inserter->startingPosition());
    EXPECT_TRUE(inserter->workingCollider->enabled());
    EXPECT_TRUE(mover->canMove());
}

TEST_F(Inserter, APlacementDuringTheSwingStartsItOver) {
    Braces::Attached.Raise();
    Step(20);
    Braces::Attached.Raise();
    EXPECT_FALSE(inserter->attachementBaseObject->activeSelf());
    Step(31);
    EXPECT_TRUE(inserter->swapping());
    Step();
    EXPECT_FALSE(inserter->swapping());
    EXPECT_EQ(inserter->toolTransform->localPosition(), inserter->startingPosition());
}

// A tip switched on under a lifted finger would rest on the tooth, count as working and stress the
// client with nobody playing.
TEST_F(Inserter, AFingerLiftedDuringTheSwingLeavesTheTipOffAfterIt) {
    Touch({360, 600});
    Step();
    Braces::Attached.Raise();
    Lift();
    Step(40);
    EXPECT_FALSE(inserter->swapping());
    EXPECT_TRUE(mover->canMove());
    EXPECT_FALSE(inserter->workingCollider->enabled());

    Touch({360, 600});  // the next touch brings it back
    Step();
    EXPECT_TRUE(inserter->workingCollider->enabled());
}

TEST_F(Inserter, ASwingWithoutSpeedIsOverAtOnce) {
    for (float speed : {0.0f, -1.0f}) {
        braces.toolSwapAnimationSpeed = speed;
        Braces::Attached.Raise();
        Step();
        EXPECT_FALSE(inserter->swapping()) << speed;
        EXPECT_TRUE(mover->canMove()) << speed;
        EXPECT_EQ(inserter->toolTransform->localPosition(), inserter->startingPosition()) << speed;
    }
}

}  // namespace
}  // namespace tools_test
