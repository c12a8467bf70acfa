/*
 * Keeps a small record per sound, with its start time and length, and works out from game time
 * whether it still sounds. Play and PlayOneShot both start through StartVoice, which also hands
 * the sound to the backend when there is one; the backend is never asked whether a voice has
 * ended. Update drops the records that have run out, and switching off stops the rest.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

double AudioSource::Now() const { return engine().time().time(); }

AudioBackend* AudioSource::backend() const { return engine().service<AudioBackend>(); }

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip) return;
    _clip = std::move(clip);
    if (_main) {
        StopVoice(*_main);
        _main.reset();
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // Reapplied to the running voices from their own scale, so repeated changes do not pile up.
    AudioBackend* out = backend();
    if (!out) return;
    if (_main && _main->id) out->SetVolume(_main->id, OutputVolume(*_main));
    for (const Voice& v : _oneShots)
        if (v.id) out->SetVolume(v.id, OutputVolume(v));
}

std::optional<AudioSource::Voice> AudioSource::StartVoice(const AudioClipPtr& clip, float volumeScale, bool loop,
                                                     bool asMusic) {
    // Nothing to hear and nothing to wait for.
    if (!clip || clip->length() <= 0.0f || !isActiveAndEnabled()) return std::nullopt;
    // The record is returned even when the id stays 0 (no backend, or it could not start the
    // sound), so the timing runs on in silence.
    Voice v;
    v.start = Now();
    v.length = clip->length();
    v.volumeScale = volumeScale;
    v.loop = loop;
    if (AudioBackend* out = backend())
        v.id = asMusic ? out->PlayMusic(clip, OutputVolume(v)) : out->Play(clip, OutputVolume(v), loop);
    return v;
}

void AudioSource::StopVoice(const Voice& v) {
    if (!v.id) return;
    if (AudioBackend* out = backend()) out->Stop(v.id);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // The old voice must stop before its record is overwritten: with the id lost, a looping one
    // could no longer be stopped from here.
    if (_main) StopVoice(*_main);
    // A clip that does not loop stays off the music channel, since PlayMusic has no loop argument
    // and repeats the clip.
    _main = StartVoice(_clip, 1.0f, _loop, music && _loop);
}

void AudioSource::Stop() {
    if (_main) StopVoice(*_main);
    _main.reset();
    for (const Voice& v : _oneShots) StopVoice(v);
    _oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    // Not capped at 1: a source at volume 0.5 with a scale of 2 puts out 1.0.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    if (auto v = StartVoice(clip, scale, false)) _oneShots.push_back(*v);
}

bool AudioSource::isPlayingClip() const { return _main && Sounding(*_main); }

bool AudioSource::isPlaying() const { return isPlayingClip() || oneShotsPlaying() > 0; }

int AudioSource::oneShotsPlaying() const {
    return static_cast<int>(
        std::count_if(_oneShots.begin(), _oneShots.end(), [this](const Voice& v) { return Sounding(v); }));
}

float AudioSource::time() const {
    if (!isPlayingClip()) return 0.0f;
    const double t = Now() - _main->start;
    // A loop of 4 seconds started 10 seconds ago is 2 seconds in.
    return static_cast<float>(_main->loop ? std::fmod(t, static_cast<double>(_main->length)) : t);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    // Forget the sounds that have ended; the backend's voices end by themselves.
    std::erase_if(_oneShots, [this](const Voice& v) { return !Sounding(v); });
    if (_main && !Sounding(*_main)) _main.reset();
}

}  // namespace engine
