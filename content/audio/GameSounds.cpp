/*
 * Renders the game's sound effects in code. Each effect function sets up a SoundSynth of a fixed
 * length, adds waves and noise with their own start, pitch sweep and fade, and has the synth build
 * a named clip at a chosen peak. Loops need care at the seam: the drill's pitches fit the loop
 * exactly, while the hisses blend a spare tail into their start. The free function Build gathers
 * the clips into one SFXConfig, and Shared runs it once and keeps the result for the whole
 * process.
 */
#include "content/audio/GameSounds.h"

#include <array>
#include <cmath>
#include <string>

#include "content/audio/SoundSynth.h"

namespace GameSounds {
namespace {

using Wave = SoundSynth::Wave;

// The nearest pitch that fits a whole number of cycles into the drill's loop, so its end runs on into
// its start.
float WholeCycles(float hz) { return std::round(hz * kDrillLoopSeconds) / kDrillLoopSeconds; }

// Peaks: loops sit under the one-shots, which sit under the big moments.
constexpr float kLoopPeak = 0.28f;
constexpr float kClickPeak = 0.35f;
constexpr float kEffectPeak = 0.4f;
constexpr float kFanfarePeak = 0.45f;

// Note pitches, in Hz.
constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kB5 = 987.77f, kC6 = 1046.5f, kE6 = 1318.5f, kB6 = 1975.5f,
                kC7 = 2093.0f, kD7 = 2349.3f, kE7 = 2637.0f, kG7 = 3136.0f, kA7 = 3520.0f;

// A buzzing motor under a thin whine; nothing in it fades, the loop's volume is the controller's.
engine::AudioClipPtr DrillLoop() {
    const float length = kDrillLoopSeconds;
    SoundSynth s(length);
    // Attack and decay are zero because a fade would be heard as a dip at every repeat. The
    // tremolo rate is rounded like the pitch, so the buzz is also at the same point of its swing
    // when the loop starts over.
    s.Add({.wave = Wave::Square,
           .length = length,
           .startHz = WholeCycles(150),
           .endHz = WholeCycles(150),
           .gain = 0.55f,
           .attack = 0,
           .decayCurve = 0,
           .tremoloHz = WholeCycles(30),
           .tremoloDepth = 0.35f});
    // The whine is two sines about an octave apart, the upper one much quieter. Their vibrato also
    // makes a whole number of swings per loop; a broken swing would make the pitch jump at the
    // seam.
    for (const auto& [hz, gain] : {std::pair{1320.0f, 0.35f}, std::pair{2640.0f, 0.12f}})
        s.Add({.wave = Wave::Sine,
               .length = length,
               .startHz = WholeCycles(hz),
               .endHz = WholeCycles(hz),
               .gain = gain,
               .attack = 0,
               .decayCurve = 0,
               .vibratoHz = WholeCycles(6),
               .vibratoDepth = 0.01f});
    return s.Build("drillLoop", kLoopPeak);
}

// A steady hiss for a loop: noise bands held at full level, a little longer than the loop so that its
// end can be blended into its start.
struct HissBand {
    // For noise this is the upper cutoff, not a pitch. It is passed as both start and end
    // frequency, so the colour of the hiss does not drift within the loop.
    float lowPassHz;
    float highPassHz;
    float gain;
    // Rate of the swell in level; a rate and depth of 0 hold the band steady.
    float tremoloHz;
    float tremoloDepth;
};
engine::AudioClipPtr HissLoop(const char* name, std::uint32_t seed, std::initializer_list<HissBand> bands) {
    constexpr float kBlend = 0.08f;
    // The synth renders the loop plus the blend, so there is a spare 0.08 s of noise past the
    // loop's end.
    const float length = kHissLoopSeconds + kBlend;
    SoundSynth s(length, seed);
    for (const HissBand& b : bands)
        s.Add({.wave = Wave::Noise,
               .length = length,
               .startHz = b.lowPassHz,
               .endHz = b.lowPassHz,
               .gain = b.gain,
               .attack = 0,
               .decayCurve = 0,
               .tremoloHz = b.tremoloHz,
               .tremoloDepth = b.tremoloDepth,
               .highPassHz = b.highPassHz});
    // Must come after all bands are added and before the clip is built. The blend hides the seam
    // of the tremolo too, which is why the band rates are not rounded to whole cycles as the
    // drill's are.
    s.MakeLoop(kHissLoopSeconds);
    return s.Build(name, kLoopPeak);
}

// Foam: a soft hiss that bubbles; paint: a brighter, steadier spray.
engine::AudioClipPtr FoamLoop() {
    // The two bands swell at 9 and 13 Hz, rates that fall into step just once a second, so the
    // bubbling does not sound like one regular pulse.
    return HissLoop("foamLoop", 7, {{2200, 250, 1.0f, 9, 0.6f}, {600, 0, 0.8f, 13, 0.5f}});
}
engine::AudioClipPtr PaintLoop() {
    // Both bands lie higher than the foam's. The first swings by only 0.25 and the second not at
    // all, which keeps the spray even.
    return HissLoop("paintLoop", 9, {{9000, 2500, 1.0f, 5, 0.25f}, {5000, 1500, 0.4f, 0, 0}});
}

// A crunch: a closing burst of noise, a few grains of grit and a low thud.
engine::AudioClipPtr PlaquePeeled(int variant, std::uint32_t seed, float thudHz) {
    SoundSynth s(0.11f, seed);
    s.Add({.wave = Wave::Noise,
           .length = 0.1f,
           .startHz = 5000,
           .endHz = 1800,
           .attack = 0.001f,
           .decayCurve = 3,
           .highPassHz = 700});
    // The seed decides where the grains fall, so each variant crunches differently. Even a draw of
    // 1 starts a grain at 0.065 s and ends it at 0.077 s, inside the 0.11 s clip.
    for (int grain = 0; grain < 4; ++grain)
        s.Add({.wave = Wave::Noise,
               .start = 0.005f + 0.06f * s.Random01(),
               .length = 0.012f,
               .startHz = 7000,
               .endHz = 7000,
               .gain = 1.2f,
               .attack = 0.0005f,
               .decayCurve = 4,
               .highPassHz = 2000});
    // The thud drops to 0.6 of its pitch: from 110 Hz to 66 Hz for the first variant.
    s.Add({.wave = Wave::Square,
           .length = 0.05f,
           .startHz = thudHz,
           .endHz = thudHz * 0.6f,
           .gain = 0.35f,
           .attack = 0.001f,
           .decayCurve = 3});
    return s.Build("plaquePeeled" + std::to_string(variant), kEffectPeak);
}

// Two bright bells a fifth apart, the second a moment later, with a shimmer on top.
engine::AudioClipPtr ToothFixed() {
    SoundSynth s(0.45f);
    s.Add({.length = 0.45f, .startHz = kE6, .endHz = kE6, .gain = 0.6f, .attack = 0.002f, .decayCurve = 2.5f});
    // Starts 0.06 s late and is 0.06 s shorter, so both bells end together at 0.45 s, the clip's
    // end.
    s.Add({.start = 0.06f,
           .length = 0.39f,
           .startHz = kB6,
           .endHz = kB6,
           .gain = 0.5f,
           .attack = 0.002f,
           .decayCurve = 2.5f});
    // The shimmer doubles each bell an octave up, and is gone by 0.26 s while the bells still
    // ring.
    s.Add({.length = 0.2f, .startHz = 2 * kE6, .endHz = 2 * kE6, .gain = 0.2f, .decayCurve = 3});
    s.Add({.start = 0.06f, .length = 0.2f, .startHz = 2 * kB6, .endHz = 2 * kB6, .gain = 0.15f, .decayCurve = 3});
    return s.Build("toothFixed", kEffectPeak);
}

// Clicks: a short blip that rises for yes and falls for no.
engine::AudioClipPtr TapPositive() {
    SoundSynth s(0.07f);
    s.Add({.length = 0.07f, .startHz = 700, .endHz = 1100, .attack = 0.002f});
    // Twice the frequency of the blip all the way up, so it stays an octave above; it also stops
    // sooner.
    s.Add({.wave = Wave::Triangle, .length = 0.05f, .startHz = 1400, .endHz = 2200, .gain = 0.2f, .attack = 0.002f});
    return s.Build("tapPositive", kClickPeak);
}
engine::AudioClipPtr TapNegative() {
    SoundSynth s(0.09f);
    s.Add({.wave = Wave::Triangle, .length = 0.09f, .startHz = 520, .endHz = 300, .attack = 0.002f});
    // Half the frequency of the triangle from start to end, an octave below, which gives the no
    // its rougher body.
    s.Add({.wave = Wave::Square, .length = 0.07f, .startHz = 260, .endHz = 150, .gain = 0.25f, .attack = 0.002f});
    return s.Build("tapNegative", kClickPeak);
}

// A soft whoosh: noise that opens up and then closes again.
engine::AudioClipPtr PatientChanging() {
    SoundSynth s(0.45f, 3);
    // The long attack spans 0.2 of the 0.3 s, so loudness and brightness rise together.
    s.Add({.wave = Wave::Noise,
           .length = 0.3f,
           .startHz = 400,
           .endHz = 2500,
           .attack = 0.2f,
           .decayCurve = 1.2f,
           .highPassHz = 100});
    // Enters at 0.2 s, as the first noise passes its attack and begins to fade. The two overlap
    // for 0.1 s, so the whoosh turns without a gap, and the second ends with the clip at 0.45 s.
    s.Add({.wave = Wave::Noise,
           .start = 0.2f,
           .length = 0.25f,
           .startHz = 2500,
           .endHz = 500,
           .attack = 0.02f,
           .highPassHz = 100});
    return s.Build("patientChanging", 0.3f);
}

// A rising major arpeggio; the top note rings longest.
engine::AudioClipPtr StageSuccess() {
    SoundSynth s(0.64f);
    constexpr std::array kNotes{kC5, kE5, kG5, kC6};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const float start = 0.08f * static_cast<float>(i);
        // Notes start at 0, 0.08, 0.16 and 0.24 s, so the last ends at 0.24 + 0.4 = 0.64 s,
        // exactly the clip's length. Adding a note or widening the step means lengthening the clip
        // as well.
        const float length = i + 1 == kNotes.size() ? 0.4f : 0.3f;
        s.Add({.wave = Wave::Triangle,
               .start = start,
               .length = length,
               .startHz = kNotes[i],
               .endHz = kNotes[i],
               .attack = 0.004f});
        s.Add({.start = start,
               .length = length,
               .startHz = 2 * kNotes[i],
               .endHz = 2 * kNotes[i],
               .gain = 0.3f,
               .attack = 0.004f,
               .decayCurve = 3});
    }
    return s.Build("stageSuccess", kFanfarePeak);
}

// A coin: a short low ping and a long high one.
engine::AudioClipPtr ShopPurchase() {
    SoundSynth s(0.4f);
    s.Add({.length = 0.08f, .startHz = kB5, .endHz = kB5, .gain = 0.7f, .attack = 0.001f, .decayCurve = 1});
    // Starts 0.01 s before the low ping ends, so the two join without a gap.
    s.Add({.start = 0.07f, .length = 0.33f, .startHz = kE6, .endHz = kE6, .attack = 0.001f, .decayCurve = 2.5f});
    s.Add({.start = 0.07f,
           .length = 0.15f,
           .startHz = 2 * kE6,
           .endHz = 2 * kE6,
           .gain = 0.25f,
           .attack = 0.001f,
           .decayCurve = 3});
    return s.Build("shopPurchase", kEffectPeak);
}

// A tick of the roulette's wheel.
engine::AudioClipPtr RouletteJump() {
    SoundSynth s(0.03f, 5);
    s.Add({.length = 0.03f, .startHz = 1800, .endHz = 1500, .attack = 0.0005f, .decayCurve = 4});
    s.Add({.wave = Wave::Noise,
           .length = 0.01f,
           .startHz = 8000,
           .endHz = 8000,
           .gain = 0.5f,
           .attack = 0.0005f,
           .decayCurve = 3,
           .highPassHz = 3000});
    // Like the whoosh, the tick has its own peak, just above the loops and below the clicks.
    return s.Build("rouletteJump", 0.3f);
}

// A sparkle: a quick upward sweep and high bells scattered over it.
engine::AudioClipPtr SkinUnlocked() {
    SoundSynth s(0.5f, 13);
    s.Add({.wave = Wave::Triangle, .length = 0.25f, .startHz = 800, .endHz = 2400, .gain = 0.3f, .attack = 0.01f});
    constexpr std::array kBells{kC7, kD7, kE7, kG7, kA7};
    for (int i = 0; i < 8; ++i) {
        // The draw is scaled to an index and cut down: 0.5 gives 2, which is kE7. The modulo folds
        // an index of 5, from a draw of exactly 1, back to 0 instead of reading past the array.
        const float hz = kBells[static_cast<std::size_t>(s.Random01() * kBells.size()) % kBells.size()];
        // Slots are 0.04 s apart and the random shift is at most 0.02 s, so the bells keep their
        // order. The last starts by 0.35 s and ends by 0.45 s, inside the clip.
        s.Add({.start = 0.05f + 0.04f * static_cast<float>(i) + 0.02f * s.Random01(),
               .length = 0.1f,
               .startHz = hz,
               .endHz = hz,
               .gain = 0.5f,
               .attack = 0.001f,
               .decayCurve = 3});
    }
    return s.Build("skinUnlocked", kEffectPeak);
}

// A metallic clack.
engine::AudioClipPtr BraceletAttached(int variant, float pitch) {
    // The seed follows the variant number, so the strike noise differs between variants although
    // its settings are the same.
    SoundSynth s(0.1f, 17 + static_cast<std::uint32_t>(variant));
    s.Add({.wave = Wave::Noise,
           .length = 0.015f,
           .startHz = 9000,
           .endHz = 9000,
           .attack = 0.0005f,
           .decayCurve = 3,
           .highPassHz = 3000});
    // The pitch factor moves both ringing tones together and keeps their ratio of 1.5: at 0.9 they
    // are 2790 and 4185 Hz. The noise of the strike is not scaled.
    s.Add({.length = 0.09f,
           .startHz = 3100 * pitch,
           .endHz = 3100 * pitch,
           .gain = 0.5f,
           .attack = 0.0005f,
           .decayCurve = 3});
    s.Add({.length = 0.06f,
           .startHz = 4650 * pitch,
           .endHz = 4650 * pitch,
           .gain = 0.3f,
           .attack = 0.0005f,
           .decayCurve = 3});
    return s.Build("braceletAttached" + std::to_string(variant), kEffectPeak);
}

// A glassy ding.
engine::AudioClipPtr GemAttached(int variant, float hz) {
    // No seed is passed, as there is no noise here. The partials at 1, 1.5 and 2.5 times the pitch
    // last 0.25, 0.15 and 0.05 s, so the sound starts glassy and ends as a plain tone.
    SoundSynth s(0.25f);
    s.Add({.length = 0.25f, .startHz = hz, .endHz = hz, .gain = 0.6f, .attack = 0.001f, .decayCurve = 2.5f});
    s.Add({.length = 0.15f, .startHz = 1.5f * hz, .endHz = 1.5f * hz, .gain = 0.3f, .attack = 0.001f, .decayCurve = 3});
    s.Add(
        {.length = 0.05f, .startHz = 2.5f * hz, .endHz = 2.5f * hz, .gain = 0.15f, .attack = 0.001f, .decayCurve = 3});
    return s.Build("gemAttached" + std::to_string(variant), kEffectPeak);
}

// A creak: a wobbling low buzz that sags, over a little grinding.
engine::AudioClipPtr DecayPulling(int variant, float hz) {
    SoundSynth s(0.14f, 29 + static_cast<std::uint32_t>(variant));
    // At 28 Hz the vibrato makes about four swings in 0.14 s, enough to be heard as a creak, while
    // the pitch sags from, say, 130 to 84.5 Hz.
    s.Add({.wave = Wave::Square,
           .length = 0.14f,
           .startHz = hz,
           .endHz = hz * 0.65f,
           .gain = 0.6f,
           .attack = 0.01f,
           .decayCurve = 1.5f,
           .vibratoHz = 28,
           .vibratoDepth = 0.12f});
    s.Add({.wave = Wave::Noise,
           .length = 0.12f,
           .startHz = 1500,
           .endHz = 1500,
           .gain = 0.5f,
           .attack = 0.005f,
           .highPassHz = 200});
    return s.Build("decayPulling" + std::to_string(variant), kEffectPeak);
}

}  // namespace

// Every call renders all the clips again before it returns; Shared avoids repeating that work.
SFXConfig Build() {
    SFXConfig c;
    c.drillLoop = DrillLoop();
    c.foamLoop = FoamLoop();
    c.paintLoop = PaintLoop();
    // The first argument ends up in the clip's name, so each variant needs a number of its own,
    // along with a seed and a thud pitch.
    c.plaquePeeled = {PlaquePeeled(1, 11, 110), PlaquePeeled(2, 23, 95), PlaquePeeled(3, 37, 130)};
    c.toothFixed = ToothFixed();
    c.tapPositive = TapPositive();
    c.tapNegative = TapNegative();
    c.patientChanging = PatientChanging();
    c.stageSuccess = StageSuccess();
    c.shopPurchase = ShopPurchase();
    c.rouletteJump = RouletteJump();
    c.skinUnlocked = SkinUnlocked();
    c.braceletAttached = {BraceletAttached(1, 1.0f), BraceletAttached(2, 0.9f)};
    c.gemAttached = {GemAttached(1, 2400), GemAttached(2, 2700)};
    c.decayPulling = {DecayPulling(1, 130), DecayPulling(2, 115), DecayPulling(3, 145)};
    return c;
}

const SFXConfig& Shared() {
    // Built by the first call, which waits for the rendering. The language makes this safe across
    // threads: others calling meanwhile wait for the same object.
    static const SFXConfig shared = Build();
    return shared;
}

}  // namespace GameSounds
