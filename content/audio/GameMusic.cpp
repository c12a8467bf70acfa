#include "content/audio/GameMusic.h"

#include <array>
#include <cmath>

#include "content/audio/SoundSynth.h"

namespace GameMusic {
namespace {

using Wave = SoundSynth::Wave;

constexpr float kBeat = 60.0f / kBeatsPerMinute;
constexpr float kEighth = kBeat / 2.0f;
constexpr float kBar = 4.0f * kBeat;
constexpr float kPeak = 0.3f;  // under the sound effects

// C major, as semitones above C; a degree past the scale climbs an octave.
constexpr std::array<int, 7> kScale = {0, 2, 4, 5, 7, 9, 11};

float Hz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

// A scale degree (0 is C) in the octave that starts at `baseMidi`; negative degrees go down.
int Note(int degree, int baseMidi) {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int inScale = degree - octave * 7;
    return baseMidi + octave * 12 + kScale[static_cast<std::size_t>(inScale)];
}

// Melody shapes of one bar in eighths: a degree above the chord's root, or kRest. A held note is
// written as kHold after it.
constexpr int kRest = -100;
constexpr int kHold = -101;
using Motif = std::array<int, 8>;
constexpr std::array<Motif, 6> kMotifs = {{
    {0, 2, 4, kHold, 2, 4, 5, 4},          // a skip up and back
    {4, kHold, 2, 0, 2, kHold, kRest, 1},  // falling, with a pickup
    {0, kRest, 0, 2, 4, 7, kHold, kHold},  // a leap to the octave
    {7, 6, 4, 2, 4, kHold, kRest, kRest},  // coming home
    {2, 4, 2, 0, kRest, 0, 2, kHold},      // a chatty answer
    {4, 5, 7, kHold, 5, 4, 2, kHold},      // lifting
}};

// One section: four bars of chords (scale degree of each root) and which motif each bar sings.
struct Section {
    std::array<int, 4> chords;
    std::array<int, 4> motifs;
    bool busyDrums;
};
// Two halves: A A' B A'', then A again, a new turn, B and a closing phrase that leads back to the
// start, so the minute does not sound like one phrase repeated.
constexpr std::array<Section, 8> kSections = {{
    {{0, 5, 3, 4}, {0, 1, 0, 3}, false},
    {{0, 5, 3, 4}, {0, 1, 2, 3}, true},
    {{3, 4, 2, 5}, {4, 5, 4, 1}, true},
    {{0, 5, 3, 4}, {2, 1, 0, 3}, true},
    {{0, 5, 3, 4}, {4, 1, 0, 3}, false},
    {{5, 3, 0, 4}, {5, 4, 2, 1}, true},
    {{3, 4, 2, 5}, {4, 5, 2, 3}, true},
    {{3, 4, 0, 0}, {0, 5, 3, 3}, false},
}};
static_assert(kSections.size() * 4 == kBars);

void AddMelody(SoundSynth& s, float barStart, int chord, const Motif& motif) {
    for (int i = 0; i < 8; ++i) {
        const int degree = motif[static_cast<std::size_t>(i)];
        if (degree == kRest || degree == kHold) continue;
        int slots = 1;
        while (i + slots < 8 && motif[static_cast<std::size_t>(i + slots)] == kHold) ++slots;
        const float hz = Hz(Note(chord + degree, 72));
        const float start = barStart + static_cast<float>(i) * kEighth;
        const float length = static_cast<float>(slots) * kEighth * 0.95f;
        // A plucky lead: a triangle with a touch of vibrato, and a quiet sine an octave up for sparkle.
        s.Add({.wave = Wave::Triangle,
               .start = start,
               .length = length,
               .startHz = hz,
               .endHz = hz,
               .gain = 0.5f,
               .attack = 0.006f,
               .decayCurve = 1.4f,
               .vibratoHz = 5.5f,
               .vibratoDepth = 0.004f});
        s.Add({.wave = Wave::Sine,
               .start = start,
               .length = length * 0.6f,
               .startHz = hz * 2,
               .endHz = hz * 2,
               .gain = 0.12f,
               .attack = 0.004f,
               .decayCurve = 2.5f});
    }
}

void AddBass(SoundSynth& s, float barStart, int chord, bool walking) {
    // Root on the beat, the fifth or the octave in between when the section is busy.
    const std::array<int, 4> line = walking ? std::array<int, 4>{0, 4, 7, 4} : std::array<int, 4>{0, 0, 4, 0};
    for (int beat = 0; beat < 4; ++beat) {
        const float hz = Hz(Note(chord + line[static_cast<std::size_t>(beat)], 36));
        s.Add({.wave = Wave::Square,
               .start = barStart + static_cast<float>(beat) * kBeat,
               .length = kBeat * 0.85f,
               .startHz = hz,
               .endHz = hz,
               .gain = 0.32f,
               .attack = 0.005f,
               .decayCurve = 1.2f});
    }
}

void AddDrums(SoundSynth& s, float barStart, bool busy) {
    for (int beat = 0; beat < 4; ++beat) {
        const float at = barStart + static_cast<float>(beat) * kBeat;
        if (beat % 2 == 0)  // a soft kick
            s.Add({.wave = Wave::Sine,
                   .start = at,
                   .length = 0.16f,
                   .startHz = 140,
                   .endHz = 45,
                   .gain = 0.7f,
                   .attack = 0.002f,
                   .decayCurve = 2.0f});
        else  // a snappy snare
            s.Add({.wave = Wave::Noise,
                   .start = at,
                   .length = 0.12f,
                   .startHz = 6000,
                   .endHz = 2500,
                   .gain = 0.35f,
                   .attack = 0.001f,
                   .decayCurve = 3.0f,
                   .highPassHz = 900});
    }
    // Hats on every eighth, or on the off-beats only in the calmer sections.
    for (int i = busy ? 0 : 1; i < 8; i += busy ? 1 : 2)
        s.Add({.wave = Wave::Noise,
               .start = barStart + static_cast<float>(i) * kEighth,
               .length = 0.04f,
               .startHz = 12000,
               .endHz = 9000,
               .gain = i % 2 ? 0.16f : 0.1f,
               .attack = 0.001f,
               .decayCurve = 3.0f,
               .highPassHz = 6000});
}

}  // namespace

// Every note ends before the next bar line at the latest and starts from silence, so the last bar runs
// on into the first without a click.
engine::AudioClipPtr RenderTheme() {
    SoundSynth s(kThemeSeconds, 7);
    for (int bar = 0; bar < kBars; ++bar) {
        const Section& section = kSections[static_cast<std::size_t>(bar / 4)];
        const int chord = section.chords[static_cast<std::size_t>(bar % 4)];
        const float start = static_cast<float>(bar) * kBar;
        AddMelody(s, start, chord,
                  kMotifs[static_cast<std::size_t>(section.motifs[static_cast<std::size_t>(bar % 4)])]);
        AddBass(s, start, chord, section.busyDrums);
        AddDrums(s, start, section.busyDrums);
    }
    return s.Build("theme", kPeak);
}

const MusicConfig& Shared() {
    static const MusicConfig shared{std::async(std::launch::async, &RenderTheme).share()};
    return shared;
}

}  // namespace GameMusic
