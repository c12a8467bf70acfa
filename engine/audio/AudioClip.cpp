/*
 * Fixes a clip's length once, at construction, so that it is finite and never negative.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : _name(std::move(name)), _length(std::isfinite(lengthSeconds) ? std::max(lengthSeconds, 0.0f) : 0.0f) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)),
      _channels(std::max(channels, 1)),
      _frequency(std::max(frequency, 1)),
      _samples(std::move(samples)) {
    // A trailing partial frame cannot be played.
    _samples.resize(frameCount() * static_cast<std::size_t>(_channels));
    // Counted in whole frames: 88201 stereo samples at 44100 are cut to 88200, which is 44100
    // frames and 1 second.
    _length = static_cast<float>(static_cast<double>(frameCount()) / _frequency);
}

}  // namespace engine
