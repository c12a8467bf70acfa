/*
 * Tests how audio sources start, time, mute and stop their sounds, by stepping the engine through
 * frames of fixed length. The fixture's tests run twice, with a null backend and with none, and
 * expect the same answers from the sources both times. With the backend they also look at the
 * voices it recorded. Voices stay in that list after they end or are stopped, so an index is the
 * order in which sounds were started.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// A fixed step makes the timing independent of how fast the tests run.
constexpr double kFrame = 1.0 / 60.0;

// The sound-effects setup: a one-shot output and a loop output on one object, with or without a
// backend behind them.
class Audio : public testing::TestWithParam<bool> {
protected:
    NullAudioBackend backend;  // outlives the engine, whose shutdown stops the voices
    Engine engine;
    // These references point into the engine's persistent scene, so they must be declared after
    // the engine.
    GameObject& object = engine.persistentScene().CreateObject("SFX");
    AudioSource& oneShots = object.AddComponent<AudioSource>();
    AudioSource& loop = object.AddComponent<AudioSource>();
    AudioClipPtr peel = AudioClip::Create("plaquePeeled", 0.5f);
    AudioClipPtr fixed = AudioClip::Create("toothFixed", 0.5f);
    AudioClipPtr drill = AudioClip::Create("drillLoop", 2.0f);

    void SetUp() override {
        // The sources already exist at this point, so they have to find the backend when they
        // play, not when they are added.
        if (GetParam()) engine.SetService<AudioBackend>(&backend);
        loop.SetLoop(true);
    }
    bool withBackend() const { return GetParam(); }
    void RunSeconds(double seconds) {
        // Rounds to the nearest whole frame, so that a quotient just below a whole number loses no
        // frame: 0.25 s is 15 frames, 0.35 s is 21.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) engine.Frame(kFrame);
    }
};

TEST_P(Audio, OneShotsOverlapAndEndWithTheirClips) {
    engine.Frame(kFrame);
    oneShots.PlayOneShot(peel, 0.8f);
    EXPECT_TRUE(oneShots.isPlaying());
    RunSeconds(0.25);
    oneShots.PlayOneShot(fixed);
    EXPECT_EQ(oneShots.oneShotsPlaying(), 2);
    // One-shots make the source play, but they are not its selected clip.
    EXPECT_FALSE(oneShots.isPlayingClip());
    RunSeconds(0.35);  // 0.6 s: the first has ended
    // The second began at 0.25 s and lasts 0.5 s, so it runs until 0.75 s.
    EXPECT_EQ(oneShots.oneShotsPlaying(), 1);
    EXPECT_TRUE(oneShots.isPlaying());
    RunSeconds(0.25);  // 0.85 s: both have
    EXPECT_FALSE(oneShots.isPlaying());
    if (withBackend()) {
        // Both sounds are over by now, yet their voices are still on record.
        ASSERT_EQ(backend.voices().size(), 2u);
        EXPECT_EQ(backend.voices()[0].clip, "plaquePeeled");
        EXPECT_FLOAT_EQ(backend.voices()[0].volume, 0.8f);
        EXPECT_FALSE(backend.voices()[0].loop);
        EXPECT_EQ(backend.voices()[1].clip, "toothFixed");
    }
}

TEST_P(Audio, ClipPlaysItsLengthOrLoopsUntilStopped) {
    oneShots.SetClip(fixed);
    oneShots.Play();
    RunSeconds(0.3);
    EXPECT_TRUE(oneShots.isPlayingClip());
    EXPECT_NEAR(oneShots.time(), 0.3f, 0.02f);
    RunSeconds(0.3);
    EXPECT_FALSE(oneShots.isPlaying());
    // A clip that has run out puts the position back to 0 rather than leaving it at the clip's
    // length.
    EXPECT_EQ(oneShots.time(), 0.0f);

    loop.SetClip(drill);
    loop.Play();
    RunSeconds(5.0);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_NEAR(loop.time(), 1.0f, 0.02f);  // 5 s into a 2 s loop
    loop.Stop();
    EXPECT_FALSE(loop.isPlaying());
    if (withBackend()) {
        ASSERT_EQ(backend.voices().size(), 2u);
        EXPECT_TRUE(backend.voices()[1].loop);
        EXPECT_TRUE(backend.voices()[1].stopped);
    }
}

TEST_P(Audio, TimingFollowsGameTime) {
    oneShots.PlayOneShot(fixed);
    // Clip lengths count in scaled time: at half speed the 0.5 s clip needs a full second of
    // frames.
    engine.time().SetTimeScale(0.5f);
    RunSeconds(0.8);  // 0.4 s of game time
    EXPECT_TRUE(oneShots.isPlaying());
    RunSeconds(0.3);  // 0.55 s
    EXPECT_FALSE(oneShots.isPlaying());
}

TEST_P(Audio, SelectingAnotherClipStopsTheOldOneTheSameClipDoesNot) {
    loop.SetClip(drill);
    loop.Play();
    RunSeconds(0.5);
    // Selecting the clip that is already selected must neither stop nor restart it; the count of
    // two voices below confirms that no extra one was started.
    loop.SetClip(drill);
    EXPECT_TRUE(loop.isPlaying());
    const AudioClipPtr foam = AudioClip::Create("foamLoop", 1.0f);
    loop.SetClip(foam);
    EXPECT_FALSE(loop.isPlaying());
    loop.Play();
    EXPECT_TRUE(loop.isPlaying());
    // The new clip starts from its beginning and does not take over the 0.5 s the old one had
    // reached.
    EXPECT_NEAR(loop.time(), 0.0f, 1e-6f);
    if (withBackend()) {
        ASSERT_EQ(backend.voices().size(), 2u);
        EXPECT_TRUE(backend.voices()[0].stopped);
        EXPECT_EQ(backend.voices()[1].clip, "foamLoop");
    }
}

TEST_P(Audio, MuteSilencesPlayingSoundsAndKeepsTheirTiming) {
    loop.SetClip(drill);
    loop.SetVolume(0.6f);
    loop.Play();
    loop.SetMute(true);
    oneShots.SetMute(true);
    // A one-shot started while muted still gets a voice, at volume 0, and runs its normal time.
    oneShots.PlayOneShot(peel, 0.5f);
    RunSeconds(0.2);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_TRUE(oneShots.isPlaying());
    loop.SetMute(false);  // a running loop becomes audible again
    if (withBackend()) {
        ASSERT_EQ(backend.voices().size(), 2u);
        EXPECT_FLOAT_EQ(backend.voices()[0].volume, 0.6f);
        // Each source has its own mute: the loop is audible again while the one-shot stays silent.
        EXPECT_FLOAT_EQ(backend.voices()[1].volume, 0.0f);
    }
    loop.SetVolume(0.25f);  // the loop's fade reaches the playing voice
    if (withBackend()) {
        EXPECT_FLOAT_EQ(backend.voices()[0].volume, 0.25f);
    }
}

TEST_P(Audio, SwitchedOffSourceStopsAndIgnoresPlay) {
    loop.SetClip(drill);
    loop.Play();
    oneShots.PlayOneShot(peel);
    object.SetActive(false);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_FALSE(oneShots.isPlaying());
    // Play calls on a switched-off object are dropped, not kept for later; otherwise the sounds
    // would count as playing here.
    loop.Play();
    oneShots.PlayOneShot(peel);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_FALSE(oneShots.isPlaying());
    // With this set, switching the object on again starts the selected clip without a call to
    // Play.
    loop.playOnAwake = true;
    object.SetActive(true);
    EXPECT_TRUE(loop.isPlaying());
}

TEST_P(Audio, NothingToPlay) {
    oneShots.PlayOneShot(nullptr);
    oneShots.PlayOneShot(AudioClip::Create("silence", 0.0f));
    oneShots.Play();  // no clip selected
    EXPECT_FALSE(oneShots.isPlaying());
    // Tells something only in the run with the backend: none of the three calls may have started a
    // voice there. Without it the list is empty anyway.
    EXPECT_TRUE(backend.voices().empty());
}

// Only a looping clip of a music output goes to the music channel; one-shots over it stay voices.
TEST(AudioMusic, ALoopingMusicClipGoesToTheMusicChannelAndOneMusicAtATime) {
    NullAudioBackend backend;
    Engine engine;
    engine.SetService<AudioBackend>(&backend);
    AudioSource& a = engine.persistentScene().CreateObject("A").AddComponent<AudioSource>();
    AudioSource& b = engine.persistentScene().CreateObject("B").AddComponent<AudioSource>();
    a.music = b.music = true;
    a.SetClip(AudioClip::Create("theme", 10.0f));
    a.Play();  // not looping: an ordinary voice
    a.SetLoop(true);
    // Play is called again after looping is switched on and starts a second voice. The first keeps
    // the channel it was started on, so v[0] is still no music.
    a.Play();
    a.PlayOneShot(AudioClip::Create("blip", 0.1f));
    b.SetLoop(true);
    b.SetClip(AudioClip::Create("other", 10.0f));
    b.Play();
    a.SetMute(true);
    const auto& v = backend.voices();
    // In order: the theme played once, the looping theme, the blip and b's looping clip.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FALSE(v[0].music);
    EXPECT_TRUE(v[1].music && v[1].loop);
    EXPECT_TRUE(v[1].stopped);  // replaced by b's
    EXPECT_EQ(v[1].volume, 0.0f);
    EXPECT_FALSE(v[2].music);
    EXPECT_TRUE(v[3].music && !v[3].stopped);
    engine.Shutdown();
}

// Names the two runs after the backend, so a failure shows which of them it came from.
INSTANTIATE_TEST_SUITE_P(Backend, Audio, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Null" : "None"; });

TEST(AudioClip, LengthFromSamplesAndBadLengths) {
    // 44101 samples in two channels make 22050 whole frames, which is 0.5 s at 44100 a second. The
    // odd sample is dropped, leaving 44100.
    std::vector<float> stereo(2 * 22050 + 1, 0.0f);  // half a second and a stray sample
    const AudioClipPtr clip = AudioClip::FromSamples("beep", stereo, 2, 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frameCount(), 22050u);
    EXPECT_EQ(clip->samples().size(), 44100u);
    EXPECT_TRUE(clip->hasSamples());
    EXPECT_EQ(AudioClip::Create("x", -1.0f)->length(), 0.0f);
    // A length that is not a number becomes 0 like a negative one, so neither can upset the
    // timing.
    EXPECT_EQ(AudioClip::Create("x", std::nanf(""))->length(), 0.0f);
    // Zero channels and a zero rate act as one each, which avoids dividing by zero: two samples at
    // one a second last 2 s.
    EXPECT_EQ(AudioClip::FromSamples("x", {0.1f, 0.2f}, 0, 0)->length(), 2.0f);
    EXPECT_FALSE(AudioClip::Create("x", 1.0f)->hasSamples());
}

}  // namespace
}  // namespace engine
