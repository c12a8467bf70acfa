/*
 * Maps game events to clips from the bound config. A handler either lays a clip on the one-shot
 * output, through PlayOneShot or PlayRandom, or feeds the loop. Feeding resets a timer and makes
 * sure the clip runs, but leaves the volume to Update, which reads that timer each frame and fades
 * up or down. Awake has to find the outputs and read the stored switch before Start applies the
 * mute and announces the state. Without a config the sound handlers play nothing, and a missing
 * output is skipped.
 */
#include "game/audio/SFXController.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "game/audio/SFXButton.h"
#include "game/audio/SFXConfig.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/core/StagesController.h"
#include "game/core/StoredKeys.h"
#include "game/core/Tooth.h"
#include "game/economy/SkinsController.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/engraving/GemView.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/grills/GoldenGrillsFragment.h"
#include "game/issues/destruction/DestructionFragment.h"
#include "game/issues/plaque/DecayFragment.h"
#include "game/issues/sharpening/SharpeningFragment.h"

void SFXController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void SFXController::Awake() {
    // Must be known before the search below, which recognises the loop output by its not being
    // this one.
    _source = gameObject().GetComponent<engine::AudioSource>();
    if (!_loopSource) {
        // Unless one was authored, the first other output below this object carries the loop.
        for (engine::AudioSource* s : gameObject().GetComponentsInChildren<engine::AudioSource>(true))
            if (s != _source) {
                _loopSource = s;
                break;
            }
    }
    // Variants are picked from a sequence of their own, seeded like the game's: the same run sounds the
    // same every time, and what is heard never shifts the numbers the gameplay draws (a sound added to
    // an event would otherwise change every plaque layout after it).
    if (const engine::Random* random = engine().service<engine::Random>()) _variantRandom.InitState(random->seed());
    // Without a store the effects keep the field's default, on.
    if (const engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        _canPlay = StoredKeys::Read(*prefs, StoredKeys::SfxEnabled) == 1;

    // These events are static and can outlive the controller, so each subscription needs its match
    // in OnDestroy. Add or remove them in pairs.
    StagesController::RequestStageSpawn.Subscribe(this, &SFXController::OnStageSpawnRequested);
    StagesController::StageFinished.Subscribe(this, &SFXController::OnStageFinished);
    Tooth::ToothFixed.Subscribe(this, &SFXController::OnToothFixed);
    DecayFragment::Removed.Subscribe(this, &SFXController::OnPlaqueFragmentRemoved);
    Braces::Attached.Subscribe(this, &SFXController::OnBracesAttached);
    GemView::Attached.Subscribe(this, &SFXController::OnGemAttached);
    Hole::FillingUp.Subscribe(this, &SFXController::OnHoleFillingUp);
    DeadTooth::RemovingStarted.Subscribe(this, &SFXController::OnDeadToothRemovingStarted);
    DeadTooth::ProgressChanged.Subscribe(this, &SFXController::OnDeadToothProgressChanged);
    GoldenGrillsFragment::Removed.Subscribe(this, &SFXController::OnGoldenGrillsFragmentRemoved);
    SFXButton::RequestPositiveSoundEffect.Subscribe(this, &SFXController::OnPositiveSoundRequested);
    SFXButton::RequestNegativeSoundEffect.Subscribe(this, &SFXController::OnNegativeSoundRequested);
    SFXButton::RequestPurchaseSoundEffect.Subscribe(this, &SFXController::OnPurchaseSoundRequested);
    SFXEnabledToggle::SfxToggled.Subscribe(this, &SFXController::OnSfxToggled);
    SharpeningFragment::Removed.Subscribe(this, &SFXController::OnSharpeningFragmentRemoved);
    DestructionFragment::Removed.Subscribe(this, &SFXController::OnDestructionFragmentRemoved);
    SkinsController::SkinUnlocked.Subscribe(this, &SFXController::OnSkinUnlocked);
    SkinsController::SkinUnlockingStarted.Subscribe(this, &SFXController::OnSkinUnlockingStarted);
}

void SFXController::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &SFXController::OnStageSpawnRequested);
    StagesController::StageFinished.Unsubscribe(this, &SFXController::OnStageFinished);
    Tooth::ToothFixed.Unsubscribe(this, &SFXController::OnToothFixed);
    DecayFragment::Removed.Unsubscribe(this, &SFXController::OnPlaqueFragmentRemoved);
    Braces::Attached.Unsubscribe(this, &SFXController::OnBracesAttached);
    GemView::Attached.Unsubscribe(this, &SFXController::OnGemAttached);
    Hole::FillingUp.Unsubscribe(this, &SFXController::OnHoleFillingUp);
    DeadTooth::RemovingStarted.Unsubscribe(this, &SFXController::OnDeadToothRemovingStarted);
    DeadTooth::ProgressChanged.Unsubscribe(this, &SFXController::OnDeadToothProgressChanged);
    GoldenGrillsFragment::Removed.Unsubscribe(this, &SFXController::OnGoldenGrillsFragmentRemoved);
    SFXButton::RequestPositiveSoundEffect.Unsubscribe(this, &SFXController::OnPositiveSoundRequested);
    SFXButton::RequestNegativeSoundEffect.Unsubscribe(this, &SFXController::OnNegativeSoundRequested);
    SFXButton::RequestPurchaseSoundEffect.Unsubscribe(this, &SFXController::OnPurchaseSoundRequested);
    SFXEnabledToggle::SfxToggled.Unsubscribe(this, &SFXController::OnSfxToggled);
    SharpeningFragment::Removed.Unsubscribe(this, &SFXController::OnSharpeningFragmentRemoved);
    DestructionFragment::Removed.Unsubscribe(this, &SFXController::OnDestructionFragmentRemoved);
    SkinsController::SkinUnlocked.Unsubscribe(this, &SFXController::OnSkinUnlocked);
    SkinsController::SkinUnlockingStarted.Unsubscribe(this, &SFXController::OnSkinUnlockingStarted);
}

// Once every object exists, so the toggle hears the first state.
void SFXController::Start() { ApplyMuteState(); }

void SFXController::Update() {
    const float dt = engine().time().deltaTime();
    if (_playSoundTimer > 0.0f) _playSoundTimer -= dt;
    // Grows without a ceiling while nothing feeds the loop; only its comparison with
    // _turnOffLoopTime matters.
    _turnOffLoopTimer += dt;
    if (!_loopSource) return;
    const bool fed = _turnOffLoopTimer < _turnOffLoopTime;
    const float target = fed ? 1.0f : 0.0f;
    // Each frame covers a share of the remaining distance, so a fade starts fast and then slows.
    // Fading in at a dt of 0.02 the share is 0.02 x 5 = 0.1: from 0 the volume goes to 0.1, then
    // to 0.19. The cap at 1 keeps a long frame from overshooting the target.
    const float step = std::min(dt * (fed ? kLoopFadeInRate : kLoopFadeOutRate), 1.0f);
    const float volume = _loopSource->volume();
    const float next = volume + (target - volume) * step;
    if (next != volume) _loopSource->SetVolume(next);
}

void SFXController::ApplyMuteState() {
    if (_source) _source->SetMute(!_canPlay);
    if (_loopSource) _loopSource->SetMute(!_canPlay);
    // Raised on every call, the one from Start included, because the options switch learns the
    // real state from this event.
    SoundEffectsEnabled.Raise(_canPlay);
}

// The switch sends no value, so the new state is worked out here by flipping the current one.
// Without a store the flip lasts only as long as this controller.
void SFXController::OnSfxToggled() {
    _canPlay = !_canPlay;
    if (engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        prefs->SetInt(StoredKeys::SfxEnabled.name, _canPlay ? 1 : 0);
    ApplyMuteState();
}

void SFXController::PlayOneShot(const engine::AudioClipPtr& clip) {
    if (_source && clip) _source->PlayOneShot(clip);
}

void SFXController::PlayRandom(const std::vector<engine::AudioClipPtr>& clips) {
    // Returns before the draw: an empty list has no valid index, and the variant sequence does not
    // advance.
    if (clips.empty()) return;
    // Relies on Range leaving out its upper bound: three variants give index 0, 1 or 2.
    PlayOneShot(clips[static_cast<std::size_t>(_variantRandom.Range(0, static_cast<int>(clips.size())))]);
}

// There is one loop output, so the latest feeder decides the clip: filling a hole right after
// drilling swaps the hum. Play is called only when the clip is not already playing, so a stream of
// events does not keep restarting it.
void SFXController::FeedLoop(const engine::AudioClipPtr& clip) {
    _turnOffLoopTimer = 0.0f;
    if (!_loopSource) return;
    _loopSource->SetClip(clip);
    if (!_loopSource->isPlayingClip()) _loopSource->Play();
}

void SFXController::OnStageSpawnRequested(int, const StageConfig&) {
    if (_config) PlayOneShot(_config->patientChanging);
}

// A skipped stage counts as won; a failed one stays quiet.
void SFXController::OnStageFinished(int, bool success, bool) {
    if (success && _config) PlayOneShot(_config->stageSuccess);
}

void SFXController::OnToothFixed(Tooth*) {
    if (_config) PlayOneShot(_config->toothFixed);
}

void SFXController::OnPlaqueFragmentRemoved() {
    if (!_config) return;
    // Fed before the limit is checked, so fragments that get no clip of their own still keep the
    // drill humming.
    FeedLoop(_config->drillLoop);
    // The end sweep of a layer sends dozens of fragments in one frame: one crunch is enough.
    if (_playSoundTimer > 0.0f) return;
    // Update counts this down. With the 0.1 s limit, fragments at 0, 0.04 and 0.12 s give a clip
    // for the first and the last.
    _playSoundTimer = _playSoundTimeLimit;
    PlayRandom(_config->plaquePeeled);
}

// The same drill for a piece to grind off and for one that should have stayed.
void SFXController::OnSharpeningFragmentRemoved(bool) {
    if (_config) FeedLoop(_config->drillLoop);
}

void SFXController::OnDestructionFragmentRemoved() {
    if (_config) FeedLoop(_config->drillLoop);
}

// The event has to keep coming while the hole fills: a gap of 0.2 s or more lets the foam start to
// fade.
void SFXController::OnHoleFillingUp() {
    if (_config) FeedLoop(_config->foamLoop);
}

void SFXController::OnGoldenGrillsFragmentRemoved() {
    if (_config) FeedLoop(_config->paintLoop);
}

void SFXController::OnPositiveSoundRequested() {
    if (_config) PlayOneShot(_config->tapPositive);
}

void SFXController::OnNegativeSoundRequested() {
    if (_config) PlayOneShot(_config->tapNegative);
}

void SFXController::OnPurchaseSoundRequested() {
    if (_config) PlayOneShot(_config->shopPurchase);
}

void SFXController::OnBracesAttached() {
    if (_config) PlayRandom(_config->braceletAttached);
}

void SFXController::OnGemAttached() {
    if (_config) PlayRandom(_config->gemAttached);
}

// The extractor grips: a clack, and the pulling steps count from here.
void SFXController::OnDeadToothRemovingStarted() {
    // Without the reset, a counter left at 0.90 by the previous tooth would wait for 1.05, and
    // this one would be pulled in silence.
    _decayProgressCounter = 0.0f;
    if (_config) PlayRandom(_config->braceletAttached);
}

// Progress runs from 0 to 1 over pulling the tooth out and pushing the new one in, and comes every
// frame of it: one step per call, so a big jump is caught up over the next frames.
void SFXController::OnDeadToothProgressChanged(float progress) {
    // The counter holds the last step sounded, not the progress itself. If progress jumps from 0
    // to 0.5 and stays there, three calls play at 0.15, 0.30 and 0.45, and the fourth finds 0.60
    // out of reach. A whole run to 1 gives six clips, the last at 0.90.
    const float step = _decayProgressCounter + _decayPullProgressChange;
    if (progress + kProgressTolerance < step) return;
    _decayProgressCounter = step;
    if (_config) PlayRandom(_config->decayPulling);
}

void SFXController::OnSkinUnlocked(SkinType, int, int) {
    if (_config) PlayOneShot(_config->skinUnlocked);
}

void SFXController::OnSkinUnlockingStarted(SkinType) { PlayRoulette(); }

// Each roulette runs on its own, alongside any earlier one.
void SFXController::PlayRoulette() { StartRoutine(Roulette()); }

// Plays 15 clips with 14 waits of 0.1 s between them, about 1.4 s from first to last. No wait
// follows the last clip, so the routine ends with it.
engine::Routine SFXController::Roulette() {
    for (int jump = 0; jump < kRouletteJumps; ++jump) {
        if (_config) PlayOneShot(_config->rouletteJump);
        if (jump + 1 < kRouletteJumps) co_await engine::WaitSeconds(kRouletteJumpInterval);
    }
}
