// Sound through SDL_mixer, on SDL's dummy output (no sound card needed): voices lie over each other,
// loops go on, an old voice id never reaches the sound that took its channel, volumes and mute arrive.
#include "engine/audio/desktop/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::SdlMixerAudioBackend;

// Samples are interleaved: dividing the index by the channel count gives all channels of one frame
// the same value. The frame count is cut to a whole number, so 0.05 s at 22050 Hz is 1102 frames.
AudioClipPtr Tone(const char* name, float seconds, int frequency = 22050, int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(frequency));
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * std::sin(static_cast<float>(i / static_cast<std::size_t>(channels)) * 0.05f);
    return AudioClip::FromSamples(name, std::move(samples), channels, frequency);
}

// Waits (up to a generous limit) until `done` holds; the dummy device plays in real time.
bool Eventually(const std::function<bool()>& done) {
    // 400 rounds of 5 ms give at least two seconds of waiting. The condition is tried once more
    // after the last sleep, so a sound that ends during that sleep still counts.
    for (int i = 0; i < 400; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it must be set before Open. The final
        // 1 overwrites a value inherited from the shell.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        backend = SdlMixerAudioBackend::Open(error);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use backend
        // without checking it.
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override { backend.reset(); }

    // Built with the fixture, before SetUp opens the backend, so it is already there for whatever
    // Open logs.
    engine::LogCapture log;
    std::unique_ptr<SdlMixerAudioBackend> backend;
};

TEST_F(MixerTest, ClipsAreConvertedToTheDevicesFormat) {
    const AudioClipPtr clip = Tone("half second", 0.5f, 22050, 1);
    // Half a second on a 44100 Hz stereo device would be 0.5 * 44100 * 2 * 2 = 88,200 bytes. The
    // one percent of slack allows for the resampler's rounding at the ends.
    ASSERT_NE(backend->Play(clip, 1.0f, false), 0u);
    // Signed 16-bit samples on every device channel, at the device's rate.
    const double expected = 0.5 * backend->deviceFrequency() * backend->deviceChannels() * 2;
    EXPECT_NEAR(static_cast<double>(backend->ConvertedBytes(*clip)), expected, expected * 0.01);
}

TEST_F(MixerTest, OneShotsPlayOverEachOtherAndEnd) {
    const AudioClipPtr blip = Tone("blip", 0.05f);
    const engine::VoiceId a = backend->Play(blip, 1.0f, false);
    // The same clip is started twice, so the ids must tell two voices of one sound apart.
    const engine::VoiceId b = backend->Play(blip, 1.0f, false);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    // Both voices have to be looked at before the 50 ms of the clip are over, so nothing slow may
    // come between the two Play calls and this line.
    EXPECT_TRUE(backend->IsPlaying(a) && backend->IsPlaying(b));
    EXPECT_TRUE(Eventually([&] { return !backend->IsPlaying(a) && !backend->IsPlaying(b); }));
}

TEST_F(MixerTest, LoopsGoOnPastTheirLength) {
    // The clips are temporaries, so after each statement the test no longer holds a pointer to
    // what is playing.
    const engine::VoiceId loop = backend->Play(Tone("loop", 0.05f), 1.0f, true);
    const engine::VoiceId once = backend->Play(Tone("once", 0.1f), 1.0f, false);
    // Once the longer one-shot has ended, the loop has gone round at least twice.
    ASSERT_TRUE(Eventually([&] { return !backend->IsPlaying(once); }));
    EXPECT_TRUE(backend->IsPlaying(loop));
    backend->Stop(loop);
    EXPECT_FALSE(backend->IsPlaying(loop));
}

TEST_F(MixerTest, MusicStreamsRoundAndRoundBesideTheChannelsAndOneReplacesTheOther) {
    const AudioClipPtr theme = Tone("theme", 0.05f);
    const engine::VoiceId music = backend->PlayMusic(theme, 0.5f);
    ASSERT_NE(music, 0u);
    EXPECT_EQ(backend->voicesPlaying(), 0);  // no channel taken
    // The one-shot serves as a clock. At 0.12 s it outlasts two full rounds of the 0.05 s theme,
    // so music that is still playing afterwards has looped.
    const engine::VoiceId once = backend->Play(Tone("once", 0.12f), 1.0f, false);
    ASSERT_TRUE(Eventually([&] { return !backend->IsPlaying(once); }));
    EXPECT_TRUE(backend->IsPlaying(music));  // past its length: it went round
    EXPECT_NEAR(backend->VolumeOf(music), 0.5f, 0.01f);
    backend->SetVolume(music, 0.0f);
    EXPECT_EQ(backend->VolumeOf(music), 0.0f);
    EXPECT_TRUE(backend->IsPlaying(music));  // silent, still running

    // Starting new music ends the old voice at once, so its id must report not playing without any
    // wait.
    const engine::VoiceId next = backend->PlayMusic(Tone("next", 0.05f), 1.0f);
    EXPECT_FALSE(backend->IsPlaying(music));
    EXPECT_TRUE(backend->IsPlaying(next));
    backend->Stop(next);
    EXPECT_FALSE(backend->IsPlaying(next));
    EXPECT_EQ(backend->PlayMusic(nullptr, 1.0f), 0u);
}

TEST_F(MixerTest, AnEndedVoicesIdDoesNotReachTheSoundOnItsChannel) {
    const AudioClipPtr blip = Tone("blip", 0.03f);
    const engine::VoiceId old = backend->Play(blip, 1.0f, false);
    // The first voice must have ended, or its channel would not be free for the next sound and the
    // stale id would prove nothing.
    ASSERT_TRUE(Eventually([&] { return !backend->IsPlaying(old); }));
    const engine::VoiceId fresh = backend->Play(Tone("long", 2.0f), 1.0f, false);
    // Both calls use the old id. If ids were bare channel numbers, they would stop or silence the
    // fresh sound.
    backend->Stop(old);
    backend->SetVolume(old, 0.0f);
    EXPECT_TRUE(backend->IsPlaying(fresh));
    EXPECT_FLOAT_EQ(backend->VolumeOf(fresh), 1.0f);
}

TEST_F(MixerTest, VolumesAreClampedToTheMixersRange) {
    const engine::VoiceId v = backend->Play(Tone("long", 2.0f), 0.5f, false);
    // SDL_mixer keeps volumes as whole steps up to 128, so one step is about 0.0078 and the
    // tolerance of 0.01 covers a rounding by one.
    EXPECT_NEAR(backend->VolumeOf(v), 0.5f, 0.01f);
    backend->SetVolume(v, 3.0f);
    EXPECT_FLOAT_EQ(backend->VolumeOf(v), 1.0f);
    // NaN fails both comparisons of an ordinary clamp and would pass straight through, so it needs
    // handling of its own. It must come out as silence.
    backend->SetVolume(v, std::nanf(""));
    EXPECT_FLOAT_EQ(backend->VolumeOf(v), 0.0f);
}

TEST_F(MixerTest, ClipsWithoutSamplesPlaySilentWithOneLogLine) {
    const AudioClipPtr timing = AudioClip::Create("timing only", 1.0f);
    EXPECT_EQ(backend->Play(timing, 1.0f, false), 0u);
    EXPECT_EQ(backend->Play(timing, 1.0f, false), 0u);
    // Two attempts with the same clip leave one warning. The count is taken before the null clip
    // is tried, so it says nothing about what that one logs.
    EXPECT_EQ(log.texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(backend->Play(nullptr, 1.0f, false), 0u);
}

TEST_F(MixerTest, ClipsTheGameLetGoOfAreForgotten) {
    AudioClipPtr first = Tone("first", 0.02f);
    const engine::VoiceId v = backend->Play(first, 1.0f, false);
    // The voice has to finish before the clip is let go, so that nothing playing still needs its
    // samples.
    ASSERT_TRUE(Eventually([&] { return !backend->IsPlaying(v); }));
    first.reset();
    const AudioClipPtr second = Tone("second", 0.02f);
    backend->Play(second, 1.0f, false);
    // The count is read after another clip has been played. One entry means that the second clip
    // is held and the first is gone.
    EXPECT_EQ(backend->cachedClips(), 1u);
}

TEST_F(MixerTest, MoreVoicesThanChannelsGetMoreChannels) {
    // Two seconds is long enough for the first voice to be still playing when the last has been
    // started and checked. A backend that took channels from older voices would fail here.
    const AudioClipPtr clip = Tone("long", 2.0f);
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < SdlMixerAudioBackend::kFirstChannels + 8; ++i)
        voices.push_back(backend->Play(clip, 0.1f, false));
    for (engine::VoiceId v : voices) EXPECT_TRUE(backend->IsPlaying(v));
}

// Hands everything to the mixer and keeps the ids, so a test can look at an AudioSource's voices.
struct RecordingBackend : engine::AudioBackend {
    explicit RecordingBackend(SdlMixerAudioBackend& mixer) : inner(&mixer) {}
    engine::VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override {
        // emplace_back returns a reference to the new element, so one expression both records the
        // id and hands it back to the caller.
        return ids.emplace_back(inner->Play(clip, volume, loop));
    }
    void Stop(engine::VoiceId v) override { inner->Stop(v); }
    void SetVolume(engine::VoiceId v, float volume) override { inner->SetVolume(v, volume); }
    SdlMixerAudioBackend* inner;
    std::vector<engine::VoiceId> ids;
};

TEST_F(MixerTest, AnAudioSourcesVolumeAndMuteReachItsVoices) {
    // Declared before the engine that is given its address, so it is destroyed after that engine.
    RecordingBackend recording(*backend);
    engine::Engine game;
    game.SetService<engine::AudioBackend>(&recording);
    auto& source = game.persistentScene().CreateObject("SFX").AddComponent<engine::AudioSource>();
    game.Frame(1.0 / 60.0);
    source.SetClip(Tone("drill", 2.0f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Tone("peel", 2.0f), 0.5f);
    // Fatal, because the next line indexes both entries. They are in call order: Play first,
    // PlayOneShot second.
    ASSERT_EQ(recording.ids.size(), 2u);
    const engine::VoiceId drill = recording.ids[0], peel = recording.ids[1];
    source.SetMute(true);
    // Muted voices go on silently, so that the timing stays the same.
    EXPECT_TRUE(backend->IsPlaying(drill) && backend->IsPlaying(peel));
    EXPECT_FLOAT_EQ(backend->VolumeOf(drill), 0.0f);
    EXPECT_FLOAT_EQ(backend->VolumeOf(peel), 0.0f);
    source.SetMute(false);
    source.SetVolume(0.5f);
    EXPECT_NEAR(backend->VolumeOf(drill), 0.5f, 0.01f);
    // A one-shot's own scale multiplies with the source's volume: 0.5 * 0.5 = 0.25. The looping
    // clip has no scale and follows the source at 0.5.
    EXPECT_NEAR(backend->VolumeOf(peel), 0.25f, 0.01f);
    source.Stop();
    EXPECT_FALSE(backend->IsPlaying(drill) || backend->IsPlaying(peel));
    game.Shutdown();
}

TEST(MixerWithoutDevice, OpeningFailsWithAReason) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(SdlMixerAudioBackend::Open(error));
    EXPECT_FALSE(error.empty());
    // The variable belongs to the whole process, so the working driver is put back for whatever
    // opens audio next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
