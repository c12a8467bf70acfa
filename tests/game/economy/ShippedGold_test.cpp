// The shipped gold settings load and pay for every fix.
#include <gtest/gtest.h>

#include "content/ContentPaths.h"
#include "engine/di/AssetLoader.h"
#include "game/economy/GoldConfig.h"

namespace {

TEST(ShippedGold, LoadsAndPaysForEveryFix) {
    GoldConfig config;
    std::string error;
    // ASSERT stops the test here, because after a failed load the checks below would judge a
    // config that does not hold the shipped values.
    ASSERT_TRUE(engine::di::AssetLoader(DefaultAssetsDir()).Load("gold", config, error)) << error;
    // An income of 0 fails, so a fix cannot ship unpaid.
    for (int income :
         {config.plaqueRemovedIncome, config.cariesRemovedIncome, config.decayRemovedIncome, config.decayReplacedIncome,
          config.bracesPlacedIncome, config.goldPaintedIncome, config.toothEngravedIncome, config.toothSharpenedIncome})
        EXPECT_GT(income, 0);
    EXPECT_GT(config.floatingLabelMoveSpeed, 0.0f);
    // 0 passes here, unlike above.
    EXPECT_GE(config.upgradePerLevelGoldMultiplier, 0.0f);
}

}  // namespace
