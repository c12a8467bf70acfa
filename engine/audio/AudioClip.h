#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound: a name and a length, and, when it was made in code or loaded, its samples (32-bit float,
// channels interleaved). A clip without samples still has a length, so the game's timing works the
// same with or without sound data.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    // Without samples; a negative or not-a-number length counts as 0.
    static AudioClipPtr Create(std::string name, float lengthSeconds) {
        return std::make_shared<const AudioClip>(std::move(name), lengthSeconds);
    }
    // From samples; the length follows from their count. Channels and frequency below 1 count as 1.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> samples, int channels, int frequency) {
        return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
    }

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    bool hasSamples() const { return !_samples.empty(); }
    const std::vector<float>& samples() const { return _samples; }
    // Sample frames (one sample per channel each).
    std::size_t frameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }

private:
    std::string _name;
    float _length = 0.0f;
    int _channels = 1;
    int _frequency = 44100;
    std::vector<float> _samples;
};

}  // namespace engine
