#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays clips through SDL_mixer: every voice on a channel of its own, so one-shots lie over each other
// and over the loops. Clips are converted to the device's format on first use and kept while the game
// holds them. Clips without samples play nothing (the sources keep their timing all the same).
class SdlMixerAudioBackend : public AudioBackend {
public:
    static constexpr int kFirstChannels = 32;
    static constexpr int kMaxChannels = 256;  // beyond this a new sound waits for a free channel (it is dropped)

    // Null, with the reason in `error`, when no output device opens (a machine without a sound card);
    // the game then runs silent.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;
    ~SdlMixerAudioBackend() override;

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    // Streamed through SDL_mixer's music hook, from the clip converted like any other, round and round.
    VoiceId PlayMusic(const AudioClipPtr& clip, float volume) override;

    // The voice is still sounding (a finished or stopped one, or 0, is not).
    bool IsPlaying(VoiceId voice) const;
    // 0..1 as set, or -1 for a voice that is not playing.
    float VolumeOf(VoiceId voice) const;
    int voicesPlaying() const;
    // Converted clips kept for reuse.
    std::size_t cachedClips() const { return _sounds.size(); }
    // The device's format, for tests: sample frames per second and channels.
    int deviceFrequency() const { return _frequency; }
    int deviceChannels() const { return _channels; }
    // Bytes of converted sound for `clip` (0 when it is not cached).
    std::size_t ConvertedBytes(const AudioClip& clip) const;

private:
    struct Sound;
    SdlMixerAudioBackend() = default;
    Sound* SoundFor(const AudioClipPtr& clip);
    void ForgetUnusedSounds();
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;
    void StopMusic();
    static void MixMusic(void* self, unsigned char* stream, int length);

    // What the music hook reads on the audio thread: set only while the hook is off.
    struct Music {
        AudioClipPtr clip;  // held, so its converted sound stays cached
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        std::size_t position = 0;  // touched by the audio thread only while the hook is on
        VoiceId id = 0;
        std::atomic<int> volume{0};  // mixer volume
    };
    Music _music;

    std::unordered_map<const AudioClip*, std::unique_ptr<Sound>> _sounds;
    std::vector<VoiceId> _channelVoice;  // the voice each channel last started
    VoiceId _next = 1;
    int _frequency = 0;
    int _channels = 0;
    unsigned short _format = 0;
};

}  // namespace engine
