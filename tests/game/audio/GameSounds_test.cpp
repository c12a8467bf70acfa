// The shipped sound effects: every clip the controller plays exists, sounds, stays quiet enough to
// layer and clean at its ends; the loops run on into themselves without a click.
#include "content/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/audio/SoundSynth.h"

namespace {

// Keeps a clip together with its field name, so that a failure names the sound and IsLoop can sort
// loops from one-shots.
struct NamedClip {
    std::string field;
    engine::AudioClipPtr clip;
};

// Every clip of the set with the field it sits in ("plaquePeeled[1]").
std::vector<NamedClip> AllClips(const SFXConfig& c) {
    std::vector<NamedClip> out;
    auto single = [&](const char* field, const engine::AudioClipPtr& clip) { out.push_back({field, clip}); };
    auto list = [&](const char* field, const std::vector<engine::AudioClipPtr>& clips) {
        for (std::size_t i = 0; i < clips.size(); ++i)
            out.push_back({std::string(field) + "[" + std::to_string(i) + "]", clips[i]});
    };
    // The tests below see just what is listed here, so a clip field added to SFXConfig needs its
    // own entry to be covered.
    list("plaquePeeled", c.plaquePeeled);
    list("braceletAttached", c.braceletAttached);
    list("gemAttached", c.gemAttached);
    list("decayPulling", c.decayPulling);
    single("foamLoop", c.foamLoop);
    single("drillLoop", c.drillLoop);
    single("paintLoop", c.paintLoop);
    single("toothFixed", c.toothFixed);
    single("tapPositive", c.tapPositive);
    single("tapNegative", c.tapNegative);
    single("patientChanging", c.patientChanging);
    single("stageSuccess", c.stageSuccess);
    single("shopPurchase", c.shopPurchase);
    single("rouletteJump", c.rouletteJump);
    single("skinUnlocked", c.skinUnlocked);
    return out;
}

// Goes by the field name alone: foamLoop, drillLoop and paintLoop match, while a list entry ends
// in a bracket and counts as a one-shot.
bool IsLoop(const std::string& field) { return field.ends_with("Loop"); }

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// Root mean square of count samples starting at from. The caller must keep from + count within the
// clip and count above zero. The sum is a double so that adding thousands of small squares loses
// little precision.
float Rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

// Compares neighbours inside the clip and leaves out the step from the last sample back to the
// first, which the loop tests measure against this value. Fewer than two samples give 0.
float LargestStep(const std::vector<float>& s) {
    float step = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

class ShippedSounds : public ::testing::Test {
protected:
    const SFXConfig& sounds = GameSounds::Shared();
};

TEST_F(ShippedSounds, EveryClipIsAShortQuietMonoSoundWithoutGarbage) {
    const auto clips = AllClips(sounds);
    int longOnes = 0;
    for (const NamedClip& c : clips) {
        SCOPED_TRACE(c.field);
        ASSERT_NE(c.clip, nullptr);
        ASSERT_TRUE(c.clip->hasSamples());
        EXPECT_EQ(c.clip->channels(), 1);
        EXPECT_EQ(c.clip->frequency(), SoundSynth::kFrequency);
        const std::vector<float>& s = c.clip->samples();
        // Needed beside the peak check: std::max keeps the old peak when the new value is NaN,
        // because the comparison is false, so Peak alone would pass over such a sample.
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_LE(Peak(s), GameSounds::kLoudestPeak);
        // The lower bounds catch a clip that exists but is as good as silent: one sample must pass
        // 0.1, and the clip as a whole must carry some energy.
        EXPECT_GT(Peak(s), 0.1f);
        EXPECT_GT(Rms(s, 0, s.size()), 0.01f);
        EXPECT_LE(c.clip->length(), 0.7f);
        // A clip between 0.5 and 0.7 s is allowed but counted, and the whole set may hold four of
        // them.
        if (c.clip->length() > 0.5f) ++longOnes;
    }
    EXPECT_LE(longOnes, 4) << "most clips stay under half a second";
}

TEST_F(ShippedSounds, OneShotsStartAndEndInSilence) {
    for (const NamedClip& c : AllClips(sounds)) {
        // Loops must keep their level right up to the ends, the opposite of this rule, so they
        // have a test of their own.
        if (IsLoop(c.field)) continue;
        SCOPED_TRACE(c.field);
        const std::vector<float>& s = c.clip->samples();
        ASSERT_FALSE(s.empty());
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
    }
}

TEST_F(ShippedSounds, LoopsRunOnIntoTheirStartAtAnEvenLevel) {
    for (const NamedClip& c : AllClips(sounds)) {
        if (!IsLoop(c.field)) continue;
        SCOPED_TRACE(c.field);
        const std::vector<float>& s = c.clip->samples();
        // Leaves room for the two windows of 882 samples measured below, which would otherwise
        // overlap or run past the clip.
        ASSERT_GT(s.size(), 4410u);
        // The step from the last sample to the first is like any step inside the clip.
        EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s));
        // No fade at either end: the first and last 20 ms are about as loud as the whole.
        const std::size_t edge = 882;
        const float whole = Rms(s, 0, s.size());
        // For a whole-clip level of 0.1, each edge has to lie between 0.06 and 0.16.
        EXPECT_GT(Rms(s, 0, edge), 0.6f * whole);
        EXPECT_GT(Rms(s, s.size() - edge, edge), 0.6f * whole);
        EXPECT_LT(Rms(s, 0, edge), 1.6f * whole);
        EXPECT_LT(Rms(s, s.size() - edge, edge), 1.6f * whole);
    }
}

TEST_F(ShippedSounds, TheDrillIsWholeCyclesFromAZeroCrossing) {
    const std::vector<float>& s = sounds.drillLoop->samples();
    EXPECT_EQ(s.size(), static_cast<std::size_t>(SoundSynth::SampleCount(GameSounds::kDrillLoopSeconds)));
    EXPECT_LT(std::abs(s.front()), 1e-4f);
    // One more sample would be the first again: the last one sits just before a zero crossing.
    EXPECT_LT(std::abs(s.back()), LargestStep(s));
}

TEST_F(ShippedSounds, VariantsOfASoundDiffer) {
    for (const auto* list :
         {&sounds.plaquePeeled, &sounds.braceletAttached, &sounds.gemAttached, &sounds.decayPulling}) {
        // With a single entry the loop below would compare nothing and the test would pass without
        // checking.
        ASSERT_GE(list->size(), 2u);
        for (std::size_t i = 1; i < list->size(); ++i) {
            EXPECT_NE((*list)[i]->name(), (*list)[0]->name());
            EXPECT_NE((*list)[i]->samples(), (*list)[0]->samples()) << (*list)[i]->name();
        }
    }
}

TEST_F(ShippedSounds, AreBuiltOnceAndTheSameEveryTime) {
    EXPECT_EQ(&GameSounds::Shared(), &sounds);
    // A second full build beside the shared one. The vectors are compared sample for sample, so
    // randomness that differs from one build to the next would show here.
    const SFXConfig again = GameSounds::Build();
    const auto first = AllClips(sounds);
    const auto second = AllClips(again);
    // Has to stop the test on a mismatch, as the loop indexes both lists with one counter.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].clip->samples(), second[i].clip->samples());
}

}  // namespace
