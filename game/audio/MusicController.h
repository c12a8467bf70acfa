#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

namespace engine {
class AudioSource;
}
struct MusicConfig;

// Plays the theme in a loop on the audio output of its object. Music off ("MusicEnabled" in the store)
// only mutes the output: the theme keeps running, so switching back on resumes it where it would be.
class MusicController : public engine::Component {
public:
    static inline engine::StaticEvent<bool> MusicEnabled{"MusicController.MusicEnabled"};

    engine::AudioSource* source() const { return _source; }
    bool canPlay() const { return _canPlay; }

    void OnMusicToggle();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Starts the theme once it has been rendered.
    void TryStartTheme();
    void ApplyMute();

    const MusicConfig* _config = nullptr;
    engine::AudioSource* _source = nullptr;
    bool _canPlay = true;
    bool _themeStarted = false;
};
