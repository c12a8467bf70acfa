#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

// An audio output on an object: one clip that Play starts (looping or not) and any number of
// one-shots laid over it. Whether it is playing follows game time and the clips' lengths, so the
// headless game and tests see the same timing as the desktop; the sound itself goes to the engine's
// AudioBackend service, if there is one. Switching the component or its object off stops it, and a
// source that is off ignores Play and PlayOneShot.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return _clip; }
    // Selecting a different clip stops the one playing (one-shots go on); the same clip changes nothing.
    void SetClip(AudioClipPtr clip);

    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }  // takes effect at the next Play
    float volume() const { return _volume; }
    void SetVolume(float volume);  // 0..1; playing sounds follow
    bool mute() const { return _mute; }
    void SetMute(bool mute);  // silences everything, playing or not; the timing goes on

    bool playOnAwake = false;  // start the clip whenever the component is switched on
    // The clip, when it loops, goes to the backend's music channel (for a long theme; one at a time).
    bool music = false;

    // Starts the clip from its beginning (again, if it is already playing).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once at volume x volumeScale, over whatever already plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    // The clip or a one-shot is still sounding.
    bool isPlaying() const;
    // The clip (not a one-shot) is playing.
    bool isPlayingClip() const;
    // Seconds into the clip; 0 when it is not playing.
    float time() const;
    int oneShotsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        VoiceId id = 0;
        double start = 0.0;
        float length = 0.0f;
        float volumeScale = 1.0f;
        bool loop = false;
    };
    double Now() const;
    bool Sounding(const Voice& v) const { return v.loop || Now() - v.start < v.length; }
    AudioBackend* backend() const;
    std::optional<Voice> StartVoice(const AudioClipPtr& clip, float volumeScale, bool loop, bool asMusic = false);
    void StopVoice(const Voice& v);
    void ApplyVolume();
    float OutputVolume(const Voice& v) const { return _mute ? 0.0f : _volume * v.volumeScale; }

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
