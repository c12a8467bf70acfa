// The shipped tools rig: one tool per kind, each with its own look and its working volume at the tip,
// and the rig playing a cleaning stage.
#include <set>

#include "ToolsTestScene.h"
#include "content/templates/ToolTemplates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/RopeToolTargetController.h"
#include "game/tools/ToolExtractorController.h"
#include "game/tools/ToolRotationSwapper.h"

namespace tools_test {
namespace {

// Builds the rig through the shipped template instead of ToolsTest::Load, so `parts` stays
// unfilled here and the tests reach each tool through controller->toolObjects.
class ShippedRig : public ToolsTest {
protected:
    engine::GameObject* rig = nullptr;
    void SetUp() override {
        ToolsTest::SetUp();
        // The base SetUp has to run first, as it installs the platform and binds toolsSet. The
        // container is given to the scene before the rig is instantiated, so the tools' config is
        // there when the rig is built.
        engine.RegisterScene("Rig", [this](engine::Scene& s) {
            s.SetContainer(&container);
            rig = s.Instantiate(&BuildToolsRig);
        });
        engine.LoadScene("Rig", true);
        controller = rig->GetComponent<ToolsController>();
    }
};

TEST_F(ShippedRig, HoldsOneToolPerKindEachWithItsOwnLookAndATriggerAtTheTip) {
    ASSERT_NE(controller, nullptr);
    // The kind's number is the index into toolObjects. Slot 0 holds no tool, which is why the
    // loops over kinds start at 1.
    ASSERT_EQ(controller->toolObjects.size(), static_cast<std::size_t>(kToothIssueKinds));
    EXPECT_EQ(controller->toolObjects[0], nullptr);
    EXPECT_EQ(controller->toolMovers().size(), 9u);
    std::set<std::string> looks;
    for (int k = 1; k < kToothIssueKinds; ++k) {
        engine::GameObject* tool = controller->toolObjects[static_cast<std::size_t>(k)];
        ASSERT_NE(tool, nullptr) << k;
        EXPECT_FALSE(tool->activeSelf());
        const auto kind = static_cast<Kind>(k);
        EXPECT_EQ(tool->GetComponent<ToolMover>()->fixedIssue, kind);
        // The tools are still hidden at this point, so the searches pass true to include inactive
        // objects.
        Tool* working = tool->GetComponentInChildren<Tool>(true);
        ASSERT_NE(working, nullptr);
        EXPECT_EQ(working->fixedIssue, kind);
        EXPECT_EQ(tool->GetComponentInChildren<ToolRotationSwapper>(true)->fixedIssue, kind);
        auto* capsule = working->gameObject().GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_TRUE(capsule->isTrigger());
        EXPECT_FALSE(capsule->enabled());
        // What the tool looks like: its meshes' sizes and materials, which no two tools share.
        std::string look;
        // Each renderer adds its vertex count and material names, so a 24-vertex mesh with
        // materials A and B would give "24:A,B,". Tools may share a mesh size as long as a
        // material differs; insert reports false when the whole string was seen before.
        for (auto* r : tool->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            look += std::to_string(r->mesh->vertices.size()) + ":";
            for (const auto& m : r->sharedMaterials()) look += m->name() + ",";
        }
        EXPECT_TRUE(looks.insert(look).second) << "kind " << k << " looks like another tool";
    }
    auto* extractor =
        controller->toolObjects[static_cast<std::size_t>(Kind::Decay)]->GetComponentInChildren<ToolExtractorController>(
            true);
    ASSERT_NE(extractor, nullptr);
    ASSERT_NE(extractor->topPart, nullptr);
    ASSERT_NE(extractor->botPart, nullptr);
    // The controller sets the jaws' whole local rotation, so closed must be their rest pose.
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(extractor->topPart->localRotation(), identity);
    EXPECT_EQ(extractor->botPart->localRotation(), identity);
    // A point 0.3 along the jaw's own x axis, in world space while closed. Comparing it later
    // shows that the jaw really moved, not just that a number changed.
    const glm::vec3 closedTip = extractor->botPart->TransformPoint({0.3f, 0.0f, 0.0f});
    // Raised by hand, without a mover or a touch. A second value of 0 opens the jaws and 0.5
    // closes them again, and the extractor must follow although its tool is hidden.
    ToolMover::ToolNormalizedPositionChanged.Raise(0.5f, 0.0f);
    EXPECT_GT(glm::length(extractor->botPart->TransformPoint({0.3f, 0.0f, 0.0f}) - closedTip), 0.1f);
    ToolMover::ToolNormalizedPositionChanged.Raise(0.5f, 0.5f);
    EXPECT_EQ(extractor->botPart->localRotation(), identity);
}

TEST_F(ShippedRig, BringsInTheToolOfTheCleaningStageAndActivatesIt) {
    // The stage is spawned before the cleaning stage is announced, the same order as in BringIn.
    StagesController::RequestStageSpawn.Raise(0, stage);
    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::None, 2);
    // 32 frames of 1/64 s are half a second, enough for the swap to end with the filler as the
    // only active tool.
    Step(32);
    for (int k = 1; k < kToothIssueKinds; ++k)
        EXPECT_EQ(controller->toolObjects[static_cast<std::size_t>(k)]->activeSelf(),
                  k == static_cast<int>(Kind::Caries));
    Touch({360, 640});
    // One frame with the finger down is enough to switch on the capsule, which the test above
    // found disabled at rest. The finger is never lifted, so the tool goes on working during the
    // long step below.
    Step();
    engine::GameObject* filler = controller->toolObjects[static_cast<std::size_t>(Kind::Caries)];
    auto* capsule = filler->GetComponentInChildren<Tool>()->gameObject().GetComponent<engine::CapsuleCollider>();
    EXPECT_TRUE(capsule->enabled());
    EXPECT_FLOAT_EQ(capsule->radius(), toolsSet.fillerConfig.workingRadius);
    // The tip reaches out in front of the mover, to the lower jaw's depth at height 0.
    Step(300);
    const glm::vec3 tip = filler->GetComponent<ToolMover>()->toolTeethPivot->localPosition();
    EXPECT_NEAR(tip.z, toolsSet.fillerConfig.botTeethToolDistance, 1e-3f);
}

// What the rope hears when a cleaning stage begins.
struct RopeTargets {
    // A null entry means a tool answered that it has no cable, which is not the same as an empty
    // list, where nobody answered.
    std::vector<engine::Rigidbody*> heard;
    void On(engine::Rigidbody* target) { heard.push_back(target); }
};

TEST_F(ShippedRig, EachToolTellsTheRopeWhereItsCableHangsAndTheHandToolsThatTheyHaveNone) {
    RopeTargets targets;
    RopeToolTargetController::RegisterRopeToolTarget.Subscribe(&targets, &RopeTargets::On);
    const std::set<Kind> powered{Kind::Plaque, Kind::Caries, Kind::Engravings, Kind::SuckWater};
    for (int k = 1; k < kToothIssueKinds; ++k) {
        const auto kind = static_cast<Kind>(k);
        auto* point =
            controller->toolObjects[static_cast<std::size_t>(k)]->GetComponentInChildren<RopeToolTargetController>(
                true);
        ASSERT_NE(point, nullptr) << "kind " << k;
        auto* body = point->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << "kind " << k;
        EXPECT_TRUE(body->isKinematic());
        // Emptied for each kind, so the size check counts only the answers to the event raised
        // next.
        targets.heard.clear();
        TeethController::CleaningStageChanged.Raise(kind, Kind::None, 1);
        ASSERT_EQ(targets.heard.size(), 1u) << "only the stage's own tool answers, kind " << k;
        // Plaque is in `powered`, so its own body is expected; Decay is not, so its single answer
        // must be null, although it has a rope point and a kinematic body too.
        EXPECT_EQ(targets.heard[0], powered.count(kind) ? body : nullptr) << "kind " << k;
    }
    targets.heard.clear();
    TeethController::CleaningStageChanged.Raise(Kind::None, Kind::SuckWater, 0);
    EXPECT_TRUE(targets.heard.empty()) << "the end of the cleaning stages leaves the rope as it is";
    // The listener is a local object, so it has to leave the static event before it goes out of
    // scope; TearDown also expects no subscribers to be left.
    RopeToolTargetController::RegisterRopeToolTarget.Unsubscribe(&targets, &RopeTargets::On);
}

}  // namespace
}  // namespace tools_test
