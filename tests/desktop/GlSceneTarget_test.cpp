#include "engine/render/desktop/GlSceneTarget.h"

#include <gtest/gtest.h>

namespace {

using engine::gl::GlSceneTarget;

TEST(GlSceneTarget, AScenesSizeKeepsTheWindowsShapeWithinThePixelBudget) {
    constexpr long long kBudget = 540LL * 960LL;
    struct Case {
        glm::ivec2 window;
        glm::ivec2 expected;
    };
    for (const Case& c : {
             Case{{540, 960}, {540, 960}},    // exactly the budget: as it is
             Case{{400, 300}, {400, 300}},    // smaller: as it is
             Case{{1080, 1920}, {540, 960}},  // twice as wide and high: half of each
             Case{{1920, 1080}, {960, 540}},  // landscape
             Case{{720, 1280}, {540, 960}},
         }) {
        const glm::ivec2 size = GlSceneTarget::SizeFor(c.window, kBudget);
        EXPECT_EQ(size, c.expected) << c.window.x << "x" << c.window.y;
        EXPECT_LE(static_cast<long long>(size.x) * size.y, kBudget);
    }
    EXPECT_EQ(GlSceneTarget::SizeFor({4000, 4000}, 0), glm::ivec2(4000, 4000)) << "no budget, no scaling";
}

}  // namespace
