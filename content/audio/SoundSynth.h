#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// A small synthesiser for the game's sound effects: voices (an oscillator with a pitch sweep and an
// attack-decay envelope) mixed into one mono buffer of float samples at 44100 Hz.
//
//     SoundSynth s(0.1f);
//     s.Add({.wave = SoundSynth::Wave::Sine, .length = 0.08f, .startHz = 700, .endHz = 1100});
//     engine::AudioClipPtr blip = s.Build("tapPositive", 0.35f);
class SoundSynth {
public:
    static constexpr int kFrequency = 44100;

    // Square is rounded off (a saturated sine), so it buzzes without aliasing much and, like the others,
    // starts at zero. Noise is white noise through a low-pass filter whose cut-off takes the place of the
    // pitch (so a sweep opens or closes it), and through a high-pass one at highPassHz.
    enum class Wave { Sine, Triangle, Square, Noise };

    struct Voice {
        Wave wave = Wave::Sine;
        float start = 0.0f;   // seconds into the clip
        float length = 0.1f;  // seconds
        float startHz = 440.0f;
        float endHz = 440.0f;  // the pitch glides there over the voice's length, evenly in octaves
        float gain = 1.0f;
        // Envelope: rises linearly over `attack` seconds, then falls to silence at the voice's end as
        // (1 - x)^decayCurve. A curve of 0 holds full level (for loops), 1 is a straight fall, higher
        // falls faster at first.
        float attack = 0.003f;
        float decayCurve = 2.0f;
        float vibratoHz = 0.0f;  // pitch wobble, as a fraction of the pitch
        float vibratoDepth = 0.0f;
        float tremoloHz = 0.0f;  // level wobble: the level dips by up to this fraction
        float tremoloDepth = 0.0f;
        float highPassHz = 0.0f;  // noise only; 0 is none
    };

    // A silent buffer of `seconds`; `seed` fixes the noise, so every build gives the same samples.
    explicit SoundSynth(float seconds, std::uint32_t seed = 1);

    // Mixes a voice in; what falls outside the buffer is dropped.
    void Add(const Voice& voice);
    // Shortens the buffer to `seconds` and blends what lay beyond into its start, so the end runs on
    // into the beginning without a seam. For noise; a sound made of whole cycles needs no blend.
    void MakeLoop(float seconds);
    // Scales the mix so its loudest sample is `peak`; a silent mix stays silent.
    void Normalize(float peak);

    const std::vector<float>& samples() const { return _samples; }
    // Normalised to `peak`, as a mono clip.
    engine::AudioClipPtr Build(std::string name, float peak);

    // A uniform draw in [0, 1) from the synth's own sequence (for placing voices at random).
    float Random01();
    static int SampleCount(float seconds);

private:
    float NoiseSample();

    std::vector<float> _samples;
    std::minstd_rand _noise;
};
