// The synthesiser under the game's sounds: pitches and sweeps come out at the frequency asked for,
// loops blend without a dip, and a silent mix stays silent when normalised.
#include "content/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Wave = SoundSynth::Wave;

// Checks the synthesiser by measuring its samples rather than comparing them with stored
// recordings: sign changes give the pitch, local peaks the envelope, and root mean square the
// loudness of a loop. Each test makes a mix of fixed length, adds voices to it and reads the
// samples back. MakeLoop then shortens that mix in place, while Build turns it into a clip scaled
// to a given peak.
int ZeroCrossings(const std::vector<float>& s) {
    int n = 0;
    // Zero counts as not negative, so 0.2, 0, -0.1 is one crossing and not two. Starting at 1
    // makes an empty or single-sample input give 0.
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
    return n;
}

struct PitchCase {
    const char* name;
    Wave wave;
    float startHz, endHz;
    int crossings;  // over one second: twice the cycles
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

class SynthPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(SynthPitch, CrossesZeroTwiceACycle) {
    const PitchCase& c = GetParam();
    SoundSynth s(1.0f);
    s.Add({.wave = c.wave, .length = 1.0f, .startHz = c.startHz, .endHz = c.endHz, .attack = 0, .decayCurve = 0});
    // A steady tone 2 Hz off gives 4 crossings too many or too few and fails. For the glides, 600
    // / 1.386 is about 433 cycles, hence 866.
    EXPECT_NEAR(ZeroCrossings(s.samples()), c.crossings, 3);
}

// A glide is even in octaves: 200 to 800 Hz passes (800 - 200) / ln 4 cycles in a second.
INSTANTIATE_TEST_SUITE_P(Cases, SynthPitch,
                         ::testing::Values(PitchCase{"Sine", Wave::Sine, 440, 440, 880},
                                           PitchCase{"Triangle", Wave::Triangle, 440, 440, 880},
                                           PitchCase{"Square", Wave::Square, 150, 150, 300},
                                           PitchCase{"GlideUp", Wave::Sine, 200, 800, 866},
                                           PitchCase{"GlideDown", Wave::Sine, 800, 200, 866}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundSynth, TheEnvelopeRisesOverTheAttackAndFallsToSilenceAtTheEnd) {
    SoundSynth s(0.5f);
    // The voice runs from 0.1 to 0.4 s. It rises until 0.15 s, so 0.125 s is half-way up, then
    // falls in a straight line over 0.25 s, so 0.275 s is half-way down.
    s.Add({.start = 0.1f, .length = 0.3f, .startHz = 1000, .endHz = 1000, .attack = 0.05f, .decayCurve = 1});
    const std::vector<float>& v = s.samples();
    auto peakAround = [&](float seconds) {
        const int at = SoundSynth::SampleCount(seconds);
        float p = 0.0f;
        // The window must be wide enough to hold a crest of the 1000 Hz wave, yet short against
        // the envelope. It has no bounds check, so the times asked for must lie at least 30
        // samples inside the mix.
        for (int i = at - 30; i < at + 30; ++i) p = std::max(p, std::abs(v[static_cast<std::size_t>(i)]));
        return p;
    };
    EXPECT_EQ(v[static_cast<std::size_t>(SoundSynth::SampleCount(0.05f))], 0.0f);  // before the voice
    EXPECT_NEAR(peakAround(0.125f), 0.5f, 0.05f);                                  // half-way up
    EXPECT_NEAR(peakAround(0.15f), 1.0f, 0.05f);
    EXPECT_NEAR(peakAround(0.275f), 0.5f, 0.05f);  // half-way down
    EXPECT_LT(peakAround(0.399f), 0.02f);
    EXPECT_EQ(v[static_cast<std::size_t>(SoundSynth::SampleCount(0.45f))], 0.0f);
}

TEST(SoundSynth, ALoopBlendsItsTailIntoItsStartAtFullPower) {
    SoundSynth s(0.6f, 21);
    s.Add({.wave = Wave::Noise, .length = 0.6f, .startHz = 20000, .endHz = 20000, .attack = 0, .decayCurve = 0});
    // A copy, since MakeLoop changes the samples that the test compares against.
    const std::vector<float> raw = s.samples();
    s.MakeLoop(0.5f);
    const std::vector<float>& loop = s.samples();
    ASSERT_EQ(loop.size(), static_cast<std::size_t>(SoundSynth::SampleCount(0.5f)));
    // The start is what followed the end, so the wrap is no seam.
    EXPECT_NEAR(loop.front(), raw[loop.size()], 1e-3f);
    auto rms = [](const std::vector<float>& v, std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(v[i]) * v[i];
        return std::sqrt(sum / static_cast<double>(to - from));
    };
    // The 0.1 s cut from the 0.6 s mix is the length of the blend.
    const std::size_t blend = raw.size() - loop.size();
    // Two unrelated stretches of noise keep their loudness only if their powers add up to one. A
    // straight-line fade would average about 0.82 here and fail.
    EXPECT_NEAR(rms(loop, 0, blend) / rms(loop, blend, loop.size()), 1.0, 0.1);
    // Past the blend the samples are the mix's own.
    EXPECT_EQ(loop[blend + 10], raw[blend + 10]);
}

TEST(SoundSynth, NormalisingSetsThePeakAndLeavesSilenceAlone) {
    SoundSynth quiet(0.1f);
    quiet.Add({.length = 0.1f, .gain = 0.01f});
    const auto clip = quiet.Build("quiet", 0.4f);
    float peak = 0.0f;
    for (float v : clip->samples()) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.4f, 1e-6f);

    // No voice is added, so the peak is 0. Scaling by 0.4 / 0 would yield NaN, which fails the
    // comparison with 0 below.
    SoundSynth silent(0.1f);
    const auto none = silent.Build("silent", 0.4f);
    ASSERT_EQ(none->frameCount(), static_cast<std::size_t>(SoundSynth::SampleCount(0.1f)));
    for (float v : none->samples()) ASSERT_EQ(v, 0.0f);
}

TEST(SoundSynth, AVoicePastTheEndIsCutOff) {
    SoundSynth s(0.1f);
    // Only the first 0.05 s of this voice fits; the next voice starts after the mix has ended.
    // Neither may lengthen the buffer, and the last sample must still belong to the first voice.
    s.Add({.start = 0.05f, .length = 1.0f, .attack = 0, .decayCurve = 0});
    s.Add({.start = 0.5f, .length = 0.1f});
    EXPECT_EQ(s.samples().size(), static_cast<std::size_t>(SoundSynth::SampleCount(0.1f)));
    EXPECT_EQ(s.samples()[100], 0.0f);
    EXPECT_NE(s.samples().back(), 0.0f);
}

}  // namespace
