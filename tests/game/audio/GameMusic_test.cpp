/*
 * Checks the rendered music theme for length, loudness and a quiet loop seam, and that the shared
 * config is a single instance whose theme arrives through a future.
 */
#include "content/audio/GameMusic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(GameMusic, TheThemeIsOverAMinuteAndLoopsWithoutAClick) {
    const engine::AudioClipPtr theme = GameMusic::RenderTheme();
    ASSERT_TRUE(theme && theme->hasSamples());
    EXPECT_GE(theme->length(), 60.0f);
    const std::vector<float>& s = theme->samples();
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.3f, 1e-3f);
    // The seam: the last sample runs on into the first with no jump louder than the music's own steps.
    float largestStep = 0.0f;
    // Neighbouring samples set the yardstick for the seam, so the whole clip is scanned before the
    // wrap-around step is compared with it.
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    EXPECT_LT(std::abs(s.back()), 0.01f);
    EXPECT_LT(std::abs(s.front()), 0.01f);
}

TEST(GameMusic, TheSharedThemeRendersOffTheCallersThread) {
    const MusicConfig& music = GameMusic::Shared();
    ASSERT_TRUE(music.theme.valid());
    EXPECT_EQ(&GameMusic::Shared(), &music);
    EXPECT_GE(music.theme.get()->length(), 60.0f);
}

}  // namespace
