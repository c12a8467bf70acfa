#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Identifies one playing sound of a backend; 0 is "none".
using VoiceId = std::uint64_t;

// Plays clips on the device. Audio sources find it as the engine service
// `engine.service<AudioBackend>()`; without one they stay silent and keep their timing. The backend
// must outlive the engine: sources stop their voices when the scenes are torn down. A new
// backend (the SDL_mixer one lives in desktop/) provides the operations below; the clip outlives the
// voice (the backend may keep the pointer).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice at `volume` (0..1); 0 when it could not start. A looping voice runs until stopped.
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // The music channel: one clip looping under every other voice, streamed rather than laid on a
    // channel; starting music again replaces what played there. Stop and SetVolume take its id like any
    // voice's. A backend without one plays it as a looping voice.
    virtual VoiceId PlayMusic(const AudioClipPtr& clip, float volume) { return Play(clip, volume, true); }
};

// Headless: plays nothing and remembers every voice, for tests and the headless game.
class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        bool stopped = false;
        bool music = false;  // on the music channel
    };

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceId PlayMusic(const AudioClipPtr& clip, float volume) override;

    // Every voice started, in order (stopped ones included).
    const std::vector<Voice>& voices() const { return _voices; }
    const Voice* Find(VoiceId voice) const;

private:
    template <class Self>
    static auto* FindIn(Self& self, VoiceId voice);
    std::vector<Voice> _voices;
    VoiceId _next = 1;
};

}  // namespace engine
