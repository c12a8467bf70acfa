// The tool turning toward its side and jaw (with dead zones), and the extractor's jaws.
#include "ToolsTestScene.h"
#include "game/tools/ToolExtractorController.h"
#include "game/tools/ToolRotationSwapper.h"

namespace tools_test {
namespace {

// Fixture without any tools: the swapper and the extractor are driven only by the position event
// that a mover would publish. The rotation settings are written before Load, and the callback
// wires up the kind and the jaw transforms.
class Turns : public ToolsTest {
protected:
    ToolRotationSwapper* swapper = nullptr;
    ToolExtractorController* extractor = nullptr;
    engine::Transform* topJaw = nullptr;
    engine::Transform* botJaw = nullptr;

    void SetUp() override {
        ToolsTest::SetUp();
        toolsSet.drillConfig.horizontalRotationChange = 20.0f;
        toolsSet.drillConfig.topSideRotation = 15.0f;
        toolsSet.drillConfig.botSideRotation = -15.0f;
        Load({}, [this](engine::Scene& s) {
            auto& a = s.CreateObject("Swapper");
            swapper = &a.AddComponent<ToolRotationSwapper>();
            swapper->fixedIssue = Kind::Plaque;
            auto& b = s.CreateObject("Extractor");
            extractor = &b.AddComponent<ToolExtractorController>();
            topJaw = &s.CreateObject("TopJaw", &b.transform()).transform();
            botJaw = &s.CreateObject("BotJaw", &b.transform()).transform();
            extractor->topPart = topJaw;
            extractor->botPart = botJaw;
        });
    }
    // x is the mover's normalised yaw; the swapper works with p = 1 - x.
    void AtP(float p, float y = 0.5f) { ToolMover::ToolNormalizedPositionChanged.Raise(1.0f - p, y); }
};

TEST_F(Turns, TheSideFlipsOnlyPastTheDeadZone) {
    // The default dead zone is 0.1 either side of the centre.
    const struct {
        float p;
        bool right;
    } steps[] = {{0.45f, true},  {0.41f, true}, {0.39f, false}, {0.5f, false},
                 {0.59f, false}, {0.61f, true}, {0.9f, true}};
    for (const auto& s : steps) {
        AtP(s.p);
        EXPECT_EQ(swapper->isRight(), s.right) << "p = " << s.p;
    }
}

// The same rule applies to y, starting from the lower jaw: 0.55 is not enough to go up, and once
// up, 0.45 is not enough to come down.
TEST_F(Turns, TheJawFlipsOnlyPastTheDeadZone) {
    const struct {
        float y;
        bool up;
    } steps[] = {{0.55f, false}, {0.61f, true}, {0.45f, true}, {0.39f, false}, {0.2f, false}};
    for (const auto& s : steps) {
        AtP(0.8f, s.y);
        EXPECT_EQ(swapper->isUp(), s.up) << "y = " << s.y;
        EXPECT_FLOAT_EQ(swapper->targetVectorRotation().z, s.up ? 15.0f : -15.0f);
    }
}

// Each side has its own centre, 0.75 on the right and 0.25 on the left, and the yaw is (p -
// centre) / 0.25 * 20, held within 20 degrees. On the right, 0.6 gives -12, and 0.45 would give
// -24 but stops at -20. The final 0.5 stays on the left after 0.0, so it gives +20.
TEST_F(Turns, WithinEachSideTheYawSweepsTheWholeRange) {
    const struct {
        float p;
        float yaw;
    } steps[] = {{1.0f, 20.0f}, {0.75f, 0.0f}, {0.6f, -12.0f}, {0.45f, -20.0f},  // right side
                 {0.3f, 4.0f},  {0.25f, 0.0f}, {0.0f, -20.0f}, {0.5f, 20.0f}};   // left side
    for (const auto& s : steps) {
        AtP(s.p);
        EXPECT_NEAR(swapper->targetVectorRotation().y, s.yaw, 1e-4f) << "p = " << s.p;
    }
}

TEST_F(Turns, TheToolEasesIntoItsTargetRotation) {
    AtP(1.0f, 0.9f);
    Step();
    const glm::quat target = swapper->targetRotation();
    const float firstGap = glm::angle(swapper->transform().localRotation() * glm::inverse(target));
    // A gap after one frame shows that the tool does not snap to its target.
    EXPECT_GT(firstGap, 0.0f);
    Step(400);
    EXPECT_NEAR(glm::angle(swapper->transform().localRotation() * glm::inverse(target)), 0.0f, 1e-3f);
}

struct JawCase {
    float y;
    float opening;
};

class ExtractorJaws : public Turns, public ::testing::WithParamInterface<JawCase> {};

// The opening falls from 1 to 0 over the outer 0.3 at each end: 0.15 gives 1 - 0.15 / 0.3 = 0.5,
// which turns the jaws by -5 and 20 degrees. The value -0.5 lies outside the range and is held at
// 1.
TEST_P(ExtractorJaws, OpenAtTheEndsOfTheRangeAndCloseInTheMiddle) {
    const JawCase& c = GetParam();
    EXPECT_NEAR(ToolExtractorController::Opening(c.y, 0.3f), c.opening, 1e-5f);
    // The jaws turn inside the event itself, so no frame is stepped before they are read.
    AtP(0.5f, c.y);
    EXPECT_NEAR(glm::degrees(glm::roll(topJaw->localRotation())), -10.0f * c.opening, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::roll(botJaw->localRotation())), 40.0f * c.opening, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtractorJaws,
                         ::testing::Values(JawCase{0.0f, 1.0f}, JawCase{0.15f, 0.5f}, JawCase{0.3f, 0.0f},
                                           JawCase{0.5f, 0.0f}, JawCase{0.7f, 0.0f}, JawCase{0.85f, 0.5f},
                                           JawCase{1.0f, 1.0f}, JawCase{-0.5f, 1.0f}));

}  // namespace
}  // namespace tools_test
