/*
 * Stands in for a device by writing each started voice into a list. Entries are marked as stopped
 * but never erased, so old ids can still be looked up; ids count up from 1, which keeps 0 free for
 * "none".
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

VoiceId NullAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    _voices.push_back({_next, clip->name(), volume, loop, false});
    return _next++;
}

VoiceId NullAudioBackend::PlayMusic(const AudioClipPtr& clip, float volume) {
    if (!clip) return 0;
    for (Voice& v : _voices)
        if (v.music) v.stopped = true;  // one music at a time
    _voices.push_back({_next, clip->name(), volume, true, false, true});
    return _next++;
}

// One search serves both the const and the mutable callers: the pointer type follows the constness
// of `self`. The result is null for an unknown id.
template <class Self>
auto* NullAudioBackend::FindIn(Self& self, VoiceId voice) {
    decltype(&self._voices.front()) found = nullptr;
    for (auto& v : self._voices)
        if (v.id == voice) found = &v;
    return found;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const { return FindIn(*this, voice); }

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = FindIn(*this, voice)) v->stopped = true;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindIn(*this, voice)) v->volume = volume;
}

}  // namespace engine
