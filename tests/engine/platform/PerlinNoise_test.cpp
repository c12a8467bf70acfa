#include "engine/platform/PerlinNoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

TEST(PerlinNoise, StaysInUnitIntervalAndUsesMostOfIt) {
    float lo = 1.0f, hi = 0.0f;
    for (int i = -400; i < 400; ++i)
        for (int j = -40; j < 40; ++j) {
            const float v = PerlinNoise(static_cast<float>(i) * 0.173f, static_cast<float>(j) * 0.311f);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(PerlinNoise, HalfOnTheLattice) {
    for (int x : {-300, -1, 0, 1, 7, 255, 256, 1000})
        for (int y : {-2, 0, 3, 99}) EXPECT_FLOAT_EQ(PerlinNoise(static_cast<float>(x), static_cast<float>(y)), 0.5f);
}

// Small steps give small changes, also across cell borders and at negative coordinates: the jaw's
// tremble and the water's shake sample it every frame and must not jump.
TEST(PerlinNoise, Continuous) {
    const float step = 1e-3f;
    float maxJump = 0.0f;
    for (float x = -3.0f; x < 3.0f; x += 0.0371f)
        for (float y : {-1.5f, 0.0f, 0.5f, 2.25f}) {
            const float v = PerlinNoise(x, y);
            maxJump =
                std::max({maxJump, std::abs(PerlinNoise(x + step, y) - v), std::abs(PerlinNoise(x, y + step) - v)});
        }
    // The slope of improved noise stays well below 2 per unit, so a step of 1e-3 moves it < 2e-3.
    EXPECT_LT(maxJump, 2e-3f);
}

TEST(PerlinNoise, VariesAlongTimeAndRepeatsEvery256) {
    EXPECT_NE(PerlinNoise(0.0f, 0.5f), PerlinNoise(0.0f, 1.5f));
    EXPECT_NE(PerlinNoise(0.5f, 0.3f), PerlinNoise(0.3f, 0.5f));
    EXPECT_NEAR(PerlinNoise(0.37f, 1.61f), PerlinNoise(256.37f, 1.61f), 1e-4f);
    EXPECT_NEAR(PerlinNoise(0.37f, 1.61f), PerlinNoise(0.37f, -254.39f), 1e-4f);
}

}  // namespace
}  // namespace engine
