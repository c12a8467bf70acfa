/*
 * Starts the theme on the object's audio source and keeps the mute in step with the stored music
 * setting. Start tries the theme at once, and Update tries again each frame until it has begun. A
 * toggle event flips _canPlay, saves it, applies the mute and raises MusicEnabled with the new
 * state.
 */
#include "game/audio/MusicController.h"

#include <chrono>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "game/audio/MusicConfig.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/core/StoredKeys.h"

void MusicController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void MusicController::Awake() {
    _source = gameObject().GetComponent<engine::AudioSource>();
    if (const engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        _canPlay = StoredKeys::Read(*prefs, StoredKeys::MusicEnabled) == 1;
    MusicEnabledToggle::MusicToggle.Subscribe(this, &MusicController::OnMusicToggle);
}

void MusicController::OnDestroy() {
    MusicEnabledToggle::MusicToggle.Unsubscribe(this, &MusicController::OnMusicToggle);
}

// Once every object exists, so the toggle hears the first state.
void MusicController::Start() {
    TryStartTheme();
    // Applied whether or not the theme has started, since it may still be rendering.
    ApplyMute();
    MusicEnabled.Raise(_canPlay);
}

void MusicController::Update() {
    if (!_themeStarted) TryStartTheme();
}

void MusicController::TryStartTheme() {
    if (!_source || !_config || !_config->theme.valid()) return;
    // A wait of zero only polls, so a theme that is still rendering does not hold up the frame;
    // Update asks again on the next one.
    if (_config->theme.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _themeStarted = true;
    _source->SetClip(_config->theme.get());
    _source->SetLoop(true);
    _source->Play();
}

void MusicController::ApplyMute() {
    if (_source) _source->SetMute(!_canPlay);
}

void MusicController::OnMusicToggle() {
    _canPlay = !_canPlay;
    if (engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        prefs->SetInt(StoredKeys::MusicEnabled.name, _canPlay ? 1 : 0);
    ApplyMute();
    MusicEnabled.Raise(_canPlay);
}
