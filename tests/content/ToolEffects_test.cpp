// The working effects on the shipped tools: which tool carries which, and that each plays exactly while
// a tool works.
#include "ShippedContent.h"
#include "engine/events/StaticEvent.h"
#include "engine/render/ParticleSystem.h"
#include "game/tools/GoldenerToolWorkingParticleSystemController.h"
#include "game/tools/Tool.h"
#include "game/tools/ToolWaterEffect.h"
#include "game/tools/ToolWorkingParticleSystemController.h"
#include "game/tools/ToolsController.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Kind = ToothIssueDefinition;
using ShippedToolEffects = ShippedContent;

// Tool::Working is one static event that carries a bool and no tool, so the test switches tools on
// one at a time and raises the event by hand for each.
TEST_F(ShippedToolEffects, EachToolsEffectPlaysOnlyWhileItWorks) {
    engine::GameObject* rig = Spawn("tools_rig");
    ASSERT_NE(rig, nullptr);
    auto* controller = rig->GetComponent<ToolsController>();
    ASSERT_NE(controller, nullptr);
    // The extractor works without particles.
    const std::set<Kind> without{Kind::None, Kind::Decay};
    // The index into toolObjects is the numeric value of the issue kind. Slot 0 is passed over; a
    // null in a later slot ends the test.
    for (std::size_t k = 1; k < controller->toolObjects.size(); ++k) {
        const Kind kind = static_cast<Kind>(k);
        engine::GameObject* tool = controller->toolObjects[k];
        ASSERT_NE(tool, nullptr);
        tool->SetActive(true);
        // The search is by base class, so the water and goldener variants are found here too and
        // are told apart below by dynamic_cast.
        const auto effects = tool->GetComponentsInChildren<ToolWorkingParticleSystemController>(true);
        if (without.count(kind)) {
            EXPECT_TRUE(effects.empty()) << tool->name();
            continue;
        }
        ASSERT_EQ(effects.size(), 1u) << tool->name();
        // Comparing two booleans checks both directions: the water tool must carry this type, and
        // any other tool with an effect must not.
        EXPECT_EQ(dynamic_cast<ToolWaterEffect*>(effects[0]) != nullptr, kind == Kind::SuckWater) << tool->name();
        EXPECT_EQ(dynamic_cast<GoldenerToolWorkingParticleSystemController*>(effects[0]) != nullptr,
                  kind == Kind::GoldenGrill)
            << tool->name() << ": only the goldener's follows the tooth skin";
        auto* particles = effects[0]->gameObject().GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_FALSE(particles->isEmitting()) << tool->name() << " before it works";
        // False, true, false in turn shows that the effect neither starts by itself nor keeps
        // emitting after the work ends.
        Tool::Working.Raise(true);
        EXPECT_TRUE(particles->isEmitting()) << tool->name() << " while it works";
        Tool::Working.Raise(false);
        EXPECT_FALSE(particles->isEmitting()) << tool->name() << " once it stops";
        tool->SetActive(false);
    }
}

}  // namespace
