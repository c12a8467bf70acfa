// The shipped tool settings load, and give every kind a tool that can move and work.
#include <gtest/gtest.h>

#include "content/ContentPaths.h"
#include "engine/di/AssetLoader.h"
#include "game/tools/ToolsSetConfig.h"

namespace {

TEST(ShippedTools, EveryKindHasUsableSettings) {
    ToolsSetConfig set;
    std::string error;
    ASSERT_TRUE(engine::di::AssetLoader(DefaultAssetsDir()).Load("tools_set", set, error)) << error;
    EXPECT_EQ(set.GetConfigForTool(ToothIssueDefinition::None), nullptr);
    for (int k = 1; k < kToothIssueKinds; ++k) {
        const ToolsConfig* c = set.GetConfigForTool(static_cast<ToothIssueDefinition>(k));
        ASSERT_NE(c, nullptr) << k;
        EXPECT_GT(c->movementSpeedInactiveHorizontal, 0.0f) << k;
        EXPECT_GT(c->movementSpeedActiveVertical, 0.0f) << k;
        EXPECT_GT(c->horizontalBounds, 0.0f) << k;
        EXPECT_GT(c->verticalBounds, 0.0f) << k;
        EXPECT_GT(c->workingRadius, 0.0f) << k;
        EXPECT_GE(c->workingRadiusGrowAmount, 1.0f) << k;  // the volume never shrinks while working
        EXPECT_GE(c->toolActivationTime, 0.0f) << k;
    }
}

}  // namespace
