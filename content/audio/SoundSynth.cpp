/*
 * Works out each voice sample by sample and adds it to one shared buffer, so overlapping voices
 * sum and may pass full scale until they are normalised. A caller adds its voices, trims the
 * buffer to a loop if it needs one, and builds last, because the loop's blend can change the peak
 * that the build scales from. Noise and random placement draw on one seeded sequence, so
 * reordering those calls changes the samples.
 */
#include "content/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// How a sample follows the one before through a one-pole low-pass filter at `hz`.
float OnePoleCoefficient(float hz) {
    // A coefficient of 1 copies the input straight through, so a cut-off of zero or less means no
    // filtering. At 1000 Hz it is about 0.13: the output moves 13% of the way to each new input.
    if (hz <= 0.0f) return 1.0f;
    return static_cast<float>(1.0 - std::exp(-kTwoPi * hz / SoundSynth::kFrequency));
}

float Envelope(const SoundSynth::Voice& v, float t) {
    if (v.attack > 0.0f && t < v.attack) return t / v.attack;
    if (v.decayCurve <= 0.0f) return 1.0f;
    const float fall = v.length - v.attack;
    // Progress through the fall. With length 0.103, attack 0.003 and curve 2, t = 0.053 gives x =
    // 0.5 and a level of 0.25. A voice with no time left after its attack counts as finished,
    // which avoids a division by zero.
    const float x = fall > 0.0f ? std::clamp((t - v.attack) / fall, 0.0f, 1.0f) : 1.0f;
    return std::pow(1.0f - x, v.decayCurve);
}

float Oscillator(SoundSynth::Wave wave, double phase) {
    const double s = std::sin(kTwoPi * phase);
    switch (wave) {
        case SoundSynth::Wave::Sine:
            return static_cast<float>(s);
        case SoundSynth::Wave::Triangle: {
            // Starts at zero and rises, like the sine.
            const double p = phase - std::floor(phase);
            return static_cast<float>(p < 0.25 ? 4.0 * p : p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
        }
        case SoundSynth::Wave::Square: {
            static const double kNorm = 1.0 / std::tanh(3.0);
            return static_cast<float>(std::tanh(3.0 * s) * kNorm);
        }
        case SoundSynth::Wave::Noise:
            break;
    }
    return 0.0f;
}

}  // namespace

int SoundSynth::SampleCount(float seconds) {
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * kFrequency)));
}

SoundSynth::SoundSynth(float seconds, std::uint32_t seed)
    : _samples(static_cast<std::size_t>(SampleCount(seconds)), 0.0f), _noise(seed == 0 ? 1u : seed) {}

float SoundSynth::Random01() {
    return static_cast<float>(static_cast<double>(_noise() - std::minstd_rand::min()) /
                              (static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1.0));
}

float SoundSynth::NoiseSample() { return Random01() * 2.0f - 1.0f; }

void SoundSynth::Add(const Voice& v) {
    const int first = SampleCount(v.start);
    const int count = SampleCount(v.length);
    const int total = static_cast<int>(_samples.size());
    // A sweep from 700 to 1100 Hz spans about 0.65 octaves and passes 877 Hz halfway. If either
    // end is not positive, the logarithm is skipped and the pitch holds at startHz.
    const double octaves =
        v.startHz > 0.0f && v.endHz > 0.0f ? std::log2(static_cast<double>(v.endHz) / v.startHz) : 0.0;
    // Counted in cycles and advanced by each sample's own pitch, so the wave stays continuous
    // while a sweep or vibrato changes the pitch.
    double phase = 0.0;
    float low = 0.0f, lowForHighPass = 0.0f;
    const float highCoefficient = OnePoleCoefficient(v.highPassHz);
    for (int i = 0; i < count && first + i < total; ++i) {
        const float t = static_cast<float>(i) / kFrequency;
        const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        double hz = v.startHz * std::exp2(octaves * progress);
        if (v.vibratoDepth != 0.0f) hz *= 1.0 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);

        float value;
        if (v.wave == Wave::Noise) {
            // The low-pass follows the swept cut-off; the high-pass takes away what its own low-pass keeps.
            const float white = NoiseSample();
            low += OnePoleCoefficient(static_cast<float>(hz)) * (white - low);
            value = low;
            if (v.highPassHz > 0.0f) {
                lowForHighPass += highCoefficient * (value - lowForHighPass);
                value -= lowForHighPass;
            }
        } else {
            value = Oscillator(v.wave, phase);
            phase += hz / kFrequency;
        }
        float level = v.gain * Envelope(v, t);
        if (v.tremoloDepth != 0.0f)
            level *= 1.0f - v.tremoloDepth * 0.5f * (1.0f - static_cast<float>(std::cos(kTwoPi * v.tremoloHz * t)));
        if (first + i >= 0) _samples[static_cast<std::size_t>(first + i)] += value * level;
    }
}

void SoundSynth::MakeLoop(float seconds) {
    const std::size_t n = static_cast<std::size_t>(SampleCount(seconds));
    if (n == 0 || n >= _samples.size()) return;
    const std::size_t fade = std::min(_samples.size() - n, n);
    // Equal power: the two stretches of noise are unrelated, so their powers add up.
    for (std::size_t i = 0; i < fade; ++i) {
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * std::numbers::pi / 2.0;
        // At i = 0 nearly all of the result is old sample n, the natural successor of sample n -
        // 1, which becomes the loop's last. The original start then takes over across the fade.
        _samples[i] = static_cast<float>(_samples[i] * std::sin(x) + _samples[n + i] * std::cos(x));
    }
    _samples.resize(n);
}

void SoundSynth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : _samples) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to divide by.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : _samples) s *= scale;
}

engine::AudioClipPtr SoundSynth::Build(std::string name, float peak) {
    Normalize(peak);
    return engine::AudioClip::FromSamples(std::move(name), _samples, 1, kFrequency);
}
