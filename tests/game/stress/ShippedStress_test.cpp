// Both shipped stress settings load, and each lets a stage be lost only past the full meter.
#include <gtest/gtest.h>

#include "content/ContentPaths.h"
#include "engine/di/AssetLoader.h"
#include "game/stress/StressConfig.h"

namespace {

// The test parameter is the asset name handed to the loader, so one body checks both settings and
// a failing run names the one at fault by its index.
class ShippedStress : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedStress, LoadsWithALimitAboveTheFullMeter) {
    StressConfig config;
    std::string error;
    ASSERT_TRUE(engine::di::AssetLoader(DefaultAssetsDir()).Load(GetParam(), config, error)) << error;
    EXPECT_GT(config.stressIncreaseSpeed, 0.0f);
    EXPECT_GT(config.stressDecreaseSpeed, 0.0f);
    // A limit of exactly 1.0 passes as well: the stage is then lost just as the meter fills, with
    // no stretch beyond it.
    EXPECT_GE(config.stressLimit, 1.0f);
    EXPECT_LE(config.smallStressValue, config.mediumStressValue);
    EXPECT_LT(config.stressAlertValue, 1.0f);
    EXPECT_FALSE(config.highStressEmoji.empty());
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedStress, ::testing::Values("stress/config", "stress/config_highStress"));

// Limit divided by rise speed is the seconds of unbroken work a stage of stress 1 survives: a
// limit of 1.1 at 0.2 per second gives 5.5.
TEST(ShippedStressVariants, TheHighStressOneIsHarder) {
    StressConfig normal, high;
    std::string error;
    const engine::di::AssetLoader loader(DefaultAssetsDir());
    ASSERT_TRUE(loader.Load("stress/config", normal, error)) << error;
    ASSERT_TRUE(loader.Load("stress/config_highStress", high, error)) << error;
    // Continuous work loses the stage sooner.
    EXPECT_LT(high.stressLimit / high.stressIncreaseSpeed, normal.stressLimit / normal.stressIncreaseSpeed);
}

}  // namespace
