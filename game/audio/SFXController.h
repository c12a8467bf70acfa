#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Random.h"
#include "engine/time/Routine.h"
#include "game/economy/SkinType.h"

namespace engine {
class AudioSource;
}
struct SFXConfig;
struct StageConfig;
class Tooth;

// Turns game events into sounds, on two outputs: the one-shot output on this object lays short clips
// over each other, and the loop output (authored on another object, set to loop) carries the hum of a
// tool at work. The loop is never stopped: it fades in while fragments keep coming off and fades to
// silence 0.2 s after the last one. Effects can be switched off ("SfxEnabled" in the store); then both
// outputs are muted but everything else runs, so switching back on makes a running loop audible again.
class SFXController : public engine::Component {
public:
    static inline engine::StaticEvent<bool> SoundEffectsEnabled{"SFXController.SoundEffectsEnabled"};

    static constexpr float _playSoundTimeLimit = 0.1f;        // seconds between plaque clips
    static constexpr float _decayPullProgressChange = 0.15f;  // dead-tooth progress between pulling clips
    static constexpr float _turnOffLoopTime = 0.2f;           // seconds without feeding before the loop fades
    static constexpr float kLoopFadeInRate = 5.0f;            // per second, of what is left to full volume
    static constexpr float kLoopFadeOutRate = 7.0f;           // per second, of what is left to silence
    // Steps summed in floats miss round values by a few units of the last place (0.15 x 3 comes out
    // above 0.45): a progress this close to the next step has reached it.
    static constexpr float kProgressTolerance = 1e-5f;
    static constexpr int kRouletteJumps = 15;
    static constexpr float kRouletteJumpInterval = 0.1f;

    // Before the controller is created: the looping output.
    void SetLoopSource(engine::AudioSource* source) { _loopSource = source; }
    engine::AudioSource* loopSource() const { return _loopSource; }
    engine::AudioSource* source() const { return _source; }
    bool canPlay() const { return _canPlay; }

    // Handlers of the game's events.
    void OnStageSpawnRequested(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);
    void OnToothFixed(Tooth* tooth);
    void OnPlaqueFragmentRemoved();
    void OnBracesAttached();
    void OnGemAttached();
    void OnHoleFillingUp();
    void OnGoldenGrillsFragmentRemoved();
    void OnSharpeningFragmentRemoved(bool shouldBePeeled);
    void OnDestructionFragmentRemoved();
    void OnPositiveSoundRequested();
    void OnNegativeSoundRequested();
    void OnPurchaseSoundRequested();
    void OnSfxToggled();
    void OnSkinUnlocked(SkinType type, int skinId, int skinCost);
    void OnSkinUnlockingStarted(SkinType type);

    void OnDeadToothRemovingStarted();
    void OnDeadToothProgressChanged(float progress);
    void PlayRoulette();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayOneShot(const engine::AudioClipPtr& clip);
    void PlayRandom(const std::vector<engine::AudioClipPtr>& clips);
    // A loop-feeding event: the loop keeps (or comes back to) full volume with this clip.
    void FeedLoop(const engine::AudioClipPtr& clip);
    void ApplyMuteState();
    engine::Routine Roulette();

    const SFXConfig* _config = nullptr;
    engine::AudioSource* _loopSource = nullptr;
    engine::AudioSource* _source = nullptr;
    bool _canPlay = true;
    float _playSoundTimer = 0.0f;
    float _decayProgressCounter = 0.0f;
    float _turnOffLoopTimer = _turnOffLoopTime;  // the loop starts silent
    engine::Random _variantRandom;
};
