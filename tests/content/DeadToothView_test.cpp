// The shipped dead teeth: every adult tooth carries a dead-tooth view whose moving tooth comes out of
// its socket, the start-up keeps the stages' dead teeth and some of the first stages ask for them, and
// design data that would hold such a stage for good is named at load.
#include <algorithm>
#include <glm/geometric.hpp>

#include "ShippedContent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"
#include "game/issues/dead_tooth/DeadTooth.h"

namespace {

using Kind = ToothIssueDefinition;
using ShippedDeadTeeth = ShippedContent;

TEST_F(ShippedDeadTeeth, EveryAdultToothHasADeadToothThatComesOutOfItsSocket) {
    engine::GameObject* teeth = Spawn("teeth_adult");
    ASSERT_NE(teeth, nullptr);
    const engine::MaterialPtr dead = assets->templates.FindMaterial("dead_tooth");
    ASSERT_NE(dead, nullptr);
    int count = 0;
    for (Tooth* tooth : teeth->GetComponentsInChildren<Tooth>(true)) {
        SCOPED_TRACE(tooth->toothId);
        engine::GameObject* view = tooth->BuildView(Kind::Decay);
        ASSERT_NE(view, nullptr);
        const DeadTooth* deadTooth = view->GetComponentInChildren<DeadTooth>(true);
        ASSERT_NE(deadTooth, nullptr);
        EXPECT_EQ(deadTooth->parentTooth(), tooth);
        EXPECT_EQ(deadTooth->transform().localPosition(), glm::vec3(0.0f)) << "resting at its origin";
        ASSERT_NE(deadTooth->extractorView, nullptr);
        EXPECT_FALSE(deadTooth->extractorView->activeSelf()) << "hidden until the tooth is gripped";
        ASSERT_NE(deadTooth->toothRenderer(), nullptr);
        EXPECT_EQ(deadTooth->toothRenderer()->sharedMaterial(), dead) << "the extractor is not the swapped model";
        const auto* touch = deadTooth->gameObject().GetComponent<engine::Collider>();
        ASSERT_NE(touch, nullptr);
        EXPECT_TRUE(touch->isTrigger());
        EXPECT_FALSE(touch->enabled()) << "off until its cleaning stage";
        // Pulling moves it along its -Y: toward the biting edge, which is the crown's +Y in the tooth's
        // space (upper crowns are turned over, so this holds in both jaws).
        const glm::vec3 out = tooth->transform().InverseTransformDirection(-deadTooth->transform().up());
        EXPECT_GT(glm::dot(out, glm::vec3(0.0f, 1.0f, 0.0f)), 0.99f);
        ++count;
    }
    EXPECT_EQ(count, 32);
}

TEST_F(ShippedDeadTeeth, TheStartUpKeepsThemAndTheFirstStagesAskForThem) {
    for (const std::string& line : assets->issuesLeftOut) EXPECT_EQ(line.find("Decay"), std::string::npos) << line;
    int stages = 0;
    const std::size_t first = std::min<std::size_t>(assets->stages_control.size(), 30);
    for (std::size_t i = 0; i < first; ++i) {
        const StageConfig& s = assets->stages_control[i];
        stages += s.topDecayedMin > 0 || s.botDecayedMin > 0;
    }
    EXPECT_GE(stages, 3);
}

TEST_F(ShippedDeadTeeth, DesignDataThatWouldHoldTheStageIsNamedAtLoad) {
    assets->deadTooth.pullingSpeed = 0.0f;
    assets->deadTooth.replaceAnimationSpeed = -1.0f;
    assets->stages_control.resize(2);
    assets->stages_control[0].topDecayedMin = -1;
    assets->stages_control[1].botDecayedMax = 17;
    EXPECT_EQ(assets->ReferenceProblems(),
              (std::vector<std::string>{
                  "dead_tooth/config.json: pullingSpeed: must be above 0, got 0.000000",
                  "dead_tooth/config.json: replaceAnimationSpeed: must be above 0, got -1.000000",
                  "stages_control.json: [0].topDecayedMin: -1 is not a number of teeth in a jaw (0-16)",
                  "stages_control.json: [1].botDecayedMax: 17 is not a number of teeth in a jaw (0-16)"}));
}

TEST(DeadToothDesignData, AMissingDeadToothMaterialIsNamed) {
    std::vector<MaterialDefinition> materials = {{"tooth_enamel", {1, 1, 1, 1}, 0.5f}};
    const TemplateRegistry templates(materials);
    const auto& problems = templates.problems();
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "materials.json: no material \"dead_tooth\", which the templates use"),
              problems.end());
}

}  // namespace
