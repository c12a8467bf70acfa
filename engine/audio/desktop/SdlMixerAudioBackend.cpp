/*
 * Converts each clip once into the device's format and keeps the result in a cache keyed by the
 * clip's address. Ordinary voices play that buffer on mixer channels, and the music is mixed from
 * the same kind of buffer by a hook on the audio thread. Voice ids come from one counter for both,
 * so Stop, SetVolume and the queries first compare with the music's id and then search the
 * channels. Buffers have to stay alive while a channel or the hook reads them, which decides the
 * order of most steps here.
 */
#include "engine/audio/desktop/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace engine {

// One converted clip. The chunk points into `data` rather than copying it, so the buffer must not
// be resized or freed while the chunk exists; the destructor body frees the chunk before the
// members go.
struct SdlMixerAudioBackend::Sound {
    AudioClipPtr clip;  // held while the sound is cached, so the address stays this clip's
    std::vector<Uint8> data;
    Mix_Chunk* chunk = nullptr;

    ~Sound() {
        if (chunk) Mix_FreeChunk(chunk);  // the data is ours; a quick-loaded chunk does not free it
    }
};

namespace {

// Maps 0..1 to the mixer's whole steps, 0..128: 0.5 becomes 64. Not-a-number and infinite volumes
// become silence.
int MixerVolume(float volume) {
    const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// Keyed by the clip's name alone, so a second clip of that name, or another reason, is not logged
// again.
void ReportOnce(const std::string& clip, const char* why) {
    static std::unordered_set<std::string> reported;
    if (reported.insert(clip).second) LogWarning("Audio:: clip '" + clip + "' " + why);
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound device (") + Mix_GetError() + ")";
        // Balances the successful init above, as no backend will exist to do it in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    Uint16 format = 0;
    // Conversions aim at what the device really opened with, which may differ from the values
    // asked for.
    Mix_QuerySpec(&backend->_frequency, &format, &backend->_channels);
    backend->_format = format;
    backend->_channelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // The hook and the channels read the converted buffers, so both are silenced before the cache
    // is cleared, and the chunks are freed while the mixer is still open.
    StopMusic();
    Mix_HaltChannel(-1);
    _sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Gives the cached conversion or makes one; null when the clip has no samples or cannot be
// converted. The pointer stays good while the entry is cached, even if the map rehashes, because
// the map holds it through a unique_ptr.
SdlMixerAudioBackend::Sound* SdlMixerAudioBackend::SoundFor(const AudioClipPtr& clip) {
    auto it = _sounds.find(clip.get());
    if (it != _sounds.end()) return it->second.get();
    if (!clip->hasSamples()) {
        ReportOnce(clip->name(), "has no samples; it plays silent");
        return nullptr;
    }
    // The whole clip at once: float samples in the clip's layout to the device's format and rate.
    SDL_AudioCVT cvt;
    auto sound = std::make_unique<Sound>();
    const std::vector<float>& samples = clip->samples();
    const int bytes = static_cast<int>(samples.size() * sizeof(float));
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(std::min(clip->channels(), 8)), clip->frequency(),
                          _format, static_cast<Uint8>(_channels), _frequency) >= 0) {
        // SDL converts in place and may need more room on the way than at the end, so the buffer
        // is enlarged first and cut to the final size afterwards. At an unchanged rate, 1000 mono
        // float samples (4000 bytes) become 1000 stereo 16-bit frames, again 4000 bytes.
        sound->data.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(sound->data.data(), samples.data(), static_cast<std::size_t>(bytes));
        cvt.buf = sound->data.data();
        cvt.len = bytes;
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0)
            sound->data.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
        else
            sound->data.clear();
    }
    if (sound->data.empty() ||
        !(sound->chunk = Mix_QuickLoad_RAW(sound->data.data(), static_cast<Uint32>(sound->data.size())))) {
        ReportOnce(clip->name(), "cannot be converted for the sound device");
        return nullptr;
    }
    sound->clip = clip;
    // The cache is swept only here, when a new clip has been converted, so an unused sound may
    // stay until then.
    ForgetUnusedSounds();
    return _sounds.emplace(clip.get(), std::move(sound)).first->second.get();
}

void SdlMixerAudioBackend::ForgetUnusedSounds() {
    // A clip only this cache holds can never be asked for again, once nothing plays it.
    std::erase_if(_sounds, [this](const auto& entry) {
        const Sound& s = *entry.second;
        // One reference is the cache's own. The music holds another through its clip, which keeps
        // its buffer from being dropped under the hook.
        if (s.clip.use_count() > 1) return false;
        for (int ch = 0; ch < static_cast<int>(_channelVoice.size()); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) return false;
        return true;
    });
}

int SdlMixerAudioBackend::FreeChannel() {
    for (int ch = 0; ch < static_cast<int>(_channelVoice.size()); ++ch)
        if (!Mix_Playing(ch)) return ch;
    // Channels double when all are busy, from 32 to 64, 128 and 256; after that the caller gets
    // -1.
    if (static_cast<int>(_channelVoice.size()) >= kMaxChannels) return -1;
    const int first = static_cast<int>(_channelVoice.size());
    _channelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)), 0);
    // The first added channel is free by construction. If the mixer granted no more, there is none
    // to give.
    return static_cast<int>(_channelVoice.size()) > first ? first : -1;
}

int SdlMixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    // A channel that finished and started another voice no longer answers to the old id.
    for (int ch = 0; ch < static_cast<int>(_channelVoice.size()); ++ch)
        if (_channelVoice[static_cast<std::size_t>(ch)] == voice) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

VoiceId SdlMixerAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    Sound* sound = SoundFor(clip);
    if (!sound) return 0;
    const int ch = FreeChannel();
    if (ch < 0) return 0;
    // The volume goes first, so the voice never starts loud.
    Mix_Volume(ch, MixerVolume(volume));
    // The loop count is the number of repeats: 0 plays once, -1 goes on until stopped.
    if (Mix_PlayChannel(ch, sound->chunk, loop ? -1 : 0) < 0) return 0;
    const VoiceId id = _next++;
    _channelVoice[static_cast<std::size_t>(ch)] = id;
    return id;
}

VoiceId SdlMixerAudioBackend::PlayMusic(const AudioClipPtr& clip, float volume) {
    // Runs before the null check, so a null clip still ends the current music. With the hook off,
    // the fields below can be filled without the audio thread seeing them half set.
    StopMusic();
    if (!clip) return 0;
    Sound* sound = SoundFor(clip);
    if (!sound || sound->data.empty()) return 0;
    _music.clip = clip;
    _music.data = sound->data.data();
    _music.size = sound->data.size();
    _music.position = 0;
    _music.volume = MixerVolume(volume);
    _music.id = _next++;
    // Installed last, since the audio thread may call the hook at once.
    Mix_HookMusic(&SdlMixerAudioBackend::MixMusic, this);
    return _music.id;
}

// Mix_HookMusic takes the audio lock: once it returns, the hook no longer runs.
void SdlMixerAudioBackend::StopMusic() {
    if (!_music.id) return;
    Mix_HookMusic(nullptr, nullptr);
    _music.id = 0;
    _music.clip.reset();
    _music.data = nullptr;
    _music.size = 0;
}

// On the audio thread, before the channels are mixed in: the stream holds silence, and the clip is
// added at the music's volume, wrapping round from its end to its start.
void SdlMixerAudioBackend::MixMusic(void* self, unsigned char* stream, int length) {
    auto& m = static_cast<SdlMixerAudioBackend*>(self)->_music;
    const int volume = m.volume.load(std::memory_order_relaxed);
    const Uint16 format = static_cast<SdlMixerAudioBackend*>(self)->_format;
    std::size_t left = static_cast<std::size_t>(std::max(length, 0));
    // The size check also keeps the modulo below from dividing by zero.
    while (left > 0 && m.size > 0) {
        // With 1000 bytes of sound, position 900 and 300 bytes wanted, the first pass adds 100 and
        // wraps to 0, the second adds 200 and leaves the position at 200.
        const std::size_t n = std::min(left, m.size - m.position);
        SDL_MixAudioFormat(stream, m.data + m.position, format, static_cast<Uint32>(n), volume);
        stream += n;
        left -= n;
        m.position = (m.position + n) % m.size;
    }
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    if (voice != 0 && voice == _music.id) return StopMusic();
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    // The volume is atomic, so it can change while the hook runs.
    if (voice != 0 && voice == _music.id) _music.volume = MixerVolume(volume);
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    return (voice != 0 && voice == _music.id) || ChannelOf(voice) >= 0;
}

float SdlMixerAudioBackend::VolumeOf(VoiceId voice) const {
    // The mixer's whole steps show in the answer: 0.3 is stored as 38 and comes back as about
    // 0.297.
    if (voice != 0 && voice == _music.id) return static_cast<float>(_music.volume.load()) / MIX_MAX_VOLUME;
    const int ch = ChannelOf(voice);
    return ch < 0 ? -1.0f : static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
}

// Counts mixer channels; music played through the hook is not among them.
int SdlMixerAudioBackend::voicesPlaying() const { return Mix_Playing(-1); }

std::size_t SdlMixerAudioBackend::ConvertedBytes(const AudioClip& clip) const {
    auto it = _sounds.find(&clip);
    return it == _sounds.end() ? 0 : it->second->data.size();
}

}  // namespace engine
