// The tool's working signal: contacts, the 0.1 s hold after the last one, the finger's release, the
// growing contact volume, and a real trigger contact through the physics world.
#include "ToolsTestScene.h"
#include "engine/core/Component.h"

namespace tools_test {
namespace {

// Frames of 1/64 s, counted from the first contact's frame as 1. The hold of 0.1 s runs out in the 7th
// frame after the last contact (0.1 - 6/64 > 0, 0.1 - 7/64 < 0).
struct WorkingCase {
    const char* name;
    int contactFrames;  // frames in a row with a contact report, from frame 1
    int liftOnFrame;    // 0: the finger stays down
    int stopsOnFrame;   // the frame that reports Working(false)
};

class WorkingTimer : public ToolsTest, public ::testing::WithParamInterface<WorkingCase> {};

TEST_P(WorkingTimer, CountsAsWorkingUntilAMomentAfterTheLastContact) {
    const WorkingCase& c = GetParam();
    Load({Kind::Plaque});
    BringIn(Kind::Plaque);
    Touch({360, 640});
    Step();
    ASSERT_TRUE(Part(Kind::Plaque).capsule->enabled());
    events.Clear();

    const std::int64_t first = frame() + 1;
    engine::SphereCollider* other = &Part(Kind::Plaque).object->AddComponent<engine::SphereCollider>();
    other->SetEnabled(false);  // only handed to the callback; stays out of the world
    for (int i = 1; i <= 10; ++i) {
        if (c.liftOnFrame == i) Lift();
        Step();
        // The physics step runs before the tool's update; a report at the end of a frame stands for it.
        // A deactivated tool's capsule is out of the world and reports nothing.
        if (i <= c.contactFrames && Part(Kind::Plaque).capsule->enabled())
            engine::ComponentAccess::TriggerStay(*Part(Kind::Plaque).tool, *other);
    }
    EXPECT_EQ(events.Only("Working"),
              (std::vector<std::string>{std::to_string(first) + " Working true",
                                        std::to_string(first + c.stopsOnFrame - 1) + " Working false"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkingTimer,
                         ::testing::Values(WorkingCase{"OneContact", 1, 0, 8}, WorkingCase{"ThreeContacts", 3, 0, 10},
                                           WorkingCase{"LiftWhileWorkingStopsInThatFrame", 5, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolsTest, ManyContactsReportWorkingOnce) {
    Load({Kind::Plaque});
    BringIn(Kind::Plaque);
    Tool& tool = *Part(Kind::Plaque).tool;
    engine::SphereCollider& other = Part(Kind::Plaque).object->AddComponent<engine::SphereCollider>();
    other.SetEnabled(false);
    engine::ComponentAccess::TriggerEnter(tool, other);
    engine::ComponentAccess::TriggerStay(tool, other);
    engine::ComponentAccess::TriggerStay(tool, other);
    EXPECT_EQ(events.lines.size(), 1u);
    EXPECT_TRUE(tool.working());
    EXPECT_FLOAT_EQ(tool.workingTimer(), Tool::kWorkingHoldTime);
}

TEST_F(ToolsTest, TheVolumeGrowsWhileWorkingAndShrinksAtTheNextActivation) {
    toolsSet.drillConfig.workingRadius = 0.1f;
    toolsSet.drillConfig.workingRadiusGrowAmount = 2.0f;
    toolsSet.drillConfig.workingRadiusGrowSpeed = 0.5f;
    Load({Kind::Plaque});
    BringIn(Kind::Plaque);
    Touch({360, 640});
    Step();
    engine::CapsuleCollider& capsule = *Part(Kind::Plaque).capsule;
    EXPECT_FLOAT_EQ(capsule.radius(), 0.1f);
    engine::SphereCollider& other = Part(Kind::Plaque).object->AddComponent<engine::SphereCollider>();
    other.SetEnabled(false);

    engine::ComponentAccess::TriggerStay(*Part(Kind::Plaque).tool, other);
    Step();
    // A fraction frame time x speed of what is left toward 0.2.
    EXPECT_NEAR(capsule.radius(), 0.1f + 0.1f * (0.5f / 64.0f), 1e-6f);
    for (int i = 0; i < 200; ++i) {
        engine::ComponentAccess::TriggerStay(*Part(Kind::Plaque).tool, other);
        Step();
    }
    EXPECT_GT(capsule.radius(), 0.15f);
    EXPECT_LT(capsule.radius(), 0.2f);

    Lift();
    Step();
    EXPECT_FALSE(capsule.enabled());
    Touch({360, 640});
    Step();
    EXPECT_TRUE(capsule.enabled());
    EXPECT_FLOAT_EQ(capsule.radius(), 0.1f);
}

TEST_F(ToolsTest, TheCapsuleIsOffUntilTheToolIsActivated) {
    Load({Kind::Plaque});
    EXPECT_FALSE(Part(Kind::Plaque).capsule->enabled());
    BringIn(Kind::Plaque);
    EXPECT_FALSE(Part(Kind::Plaque).capsule->enabled());
}

// Through the physics world: a tooth's collider at the tool tip. Nothing is reported until the finger
// activates the tool; then the trigger contact makes it work, and moving the tooth away ends it.
TEST_F(ToolsTest, ATriggerContactMakesTheActivatedToolWork) {
    engine::GameObject* tooth = nullptr;
    Load({Kind::Plaque}, [&](engine::Scene& s) {
        tooth = &s.CreateObject("Tooth");
        tooth->AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    });
    BringIn(Kind::Plaque);
    Step(300);  // the tip settles at its depth
    tooth->transform().SetPosition(Part(Kind::Plaque).tool->transform().position());
    Step(5);
    EXPECT_TRUE(events.lines.empty());

    Touch({360, 640});
    Step(4);  // the capsule enters the world at the first physics step after the activation
    EXPECT_EQ(events.Only("Activated").size(), 1u);
    ASSERT_EQ(events.Only("Working").size(), 1u);
    EXPECT_TRUE(Part(Kind::Plaque).tool->working());

    events.Clear();
    tooth->transform().SetPosition(glm::vec3(100.0f, 0.0f, 0.0f));
    Step(20);
    ASSERT_EQ(events.lines.size(), 1u);
    EXPECT_NE(events.lines[0].find("Working false"), std::string::npos);
}

TEST_F(ToolsTest, AToolHiddenWhileWorkingStopsWorking) {
    Load({Kind::Plaque, Kind::Caries});
    BringIn(Kind::Plaque);
    engine::SphereCollider& other = Part(Kind::Plaque).object->AddComponent<engine::SphereCollider>();
    other.SetEnabled(false);
    engine::ComponentAccess::TriggerStay(*Part(Kind::Plaque).tool, other);
    TeethController::CleaningStageChanged.Raise(Kind::Caries, Kind::Plaque, 1);
    events.Clear();
    for (int i = 0; i < 16; ++i) {
        engine::ComponentAccess::TriggerStay(*Part(Kind::Plaque).tool, other);
        Step();
    }
    EXPECT_EQ(events.lines, std::vector<std::string>{std::to_string(frame()) + " Working false"});
}

}  // namespace
}  // namespace tools_test
