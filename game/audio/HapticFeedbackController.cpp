/*
 * Subscribes to the game's static events and answers each with a pulse, if haptics are on, a
 * config is present and the moment's own limit allows it. Awake reads the stored switch and
 * subscribes; OnDestroy takes every subscription back. Two timers that Update counts down space
 * out plaque and grill pulses, while two remembered progress values do the same for holes and dead
 * teeth. Each limited handler updates its own limit only when it pulses, so ignored events do not
 * postpone the next pulse.
 */
#include "game/audio/HapticFeedbackController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "game/audio/HapticFeedbackConfig.h"
#include "game/audio/ToggleHapticsButton.h"
#include "game/core/StoredKeys.h"
#include "game/core/Tooth.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/engraving/GemView.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/issues/plaque/DecayFragment.h"
#include "game/issues/sharpening/SharpeningFragment.h"

using engine::HapticPattern;

void HapticFeedbackController::Inject(const engine::di::Container& container) { container.Fill(_config); }

// Without a preferences store the switch stays at its initial false, so nothing pulses until the
// toggle event turns it on. A stored value other than 1 also counts as off.
void HapticFeedbackController::Awake() {
    if (const engine::PrefsStore* prefs = engine().service<engine::PrefsStore>())
        _currentlyActive = StoredKeys::Read(*prefs, StoredKeys::HapticsEnabled) == 1;
    DecayFragment::Removed.Subscribe(this, &HapticFeedbackController::OnPlaqueFragmentRemoved);
    Tooth::ToothFixed.Subscribe(this, &HapticFeedbackController::OnToothFixed);
    Hole::ProgressChanged.Subscribe(this, &HapticFeedbackController::OnHoleProgressChanged);
    Braces::Attached.Subscribe(this, &HapticFeedbackController::OnBracesAttached);
    DeadTooth::RemovingStarted.Subscribe(this, &HapticFeedbackController::OnDeadToothRemovingStarted);
    DeadTooth::ProgressChanged.Subscribe(this, &HapticFeedbackController::OnDeadToothProgressChanged);
    GoldenGrills::ProgressChanged.Subscribe(this, &HapticFeedbackController::OnGoldenGrillsProgressChanged);
    ToggleHapticsButton::HapticsToggled.Subscribe(this, &HapticFeedbackController::OnHapticsToggled);
    GemView::Attached.Subscribe(this, &HapticFeedbackController::OnGemAttached);
    SharpeningFragment::Removed.Subscribe(this, &HapticFeedbackController::OnSharpeningFragmentRemoved);
}

// The events are static and outlive this object, so each Subscribe in Awake needs its match here;
// one left out would leave the event pointing at a destroyed controller.
void HapticFeedbackController::OnDestroy() {
    DecayFragment::Removed.Unsubscribe(this, &HapticFeedbackController::OnPlaqueFragmentRemoved);
    Tooth::ToothFixed.Unsubscribe(this, &HapticFeedbackController::OnToothFixed);
    Hole::ProgressChanged.Unsubscribe(this, &HapticFeedbackController::OnHoleProgressChanged);
    Braces::Attached.Unsubscribe(this, &HapticFeedbackController::OnBracesAttached);
    DeadTooth::RemovingStarted.Unsubscribe(this, &HapticFeedbackController::OnDeadToothRemovingStarted);
    DeadTooth::ProgressChanged.Unsubscribe(this, &HapticFeedbackController::OnDeadToothProgressChanged);
    GoldenGrills::ProgressChanged.Unsubscribe(this, &HapticFeedbackController::OnGoldenGrillsProgressChanged);
    GemView::Attached.Unsubscribe(this, &HapticFeedbackController::OnGemAttached);
    ToggleHapticsButton::HapticsToggled.Unsubscribe(this, &HapticFeedbackController::OnHapticsToggled);
    SharpeningFragment::Removed.Unsubscribe(this, &HapticFeedbackController::OnSharpeningFragmentRemoved);
}

// The timers keep falling below zero: only "has the interval passed" matters.
void HapticFeedbackController::Update() {
    const float dt = engine().time().deltaTime();
    _fragmentRemoveDelayTimer -= dt;
    _grillPaintDelayTimer -= dt;
}

// Without a haptics service the pulse is silently skipped, but the callers' timers and progress
// marks move on as usual.
void HapticFeedbackController::Pulse(HapticPattern pattern) {
    if (engine::Haptics* haptics = engine().service<engine::Haptics>()) haptics->Play(pattern);
}

void HapticFeedbackController::OnHapticsToggled(bool enabled) { _currentlyActive = enabled; }

// The end sweep of a layer sends dozens of fragments in one frame: one tick is enough.
void HapticFeedbackController::OnPlaqueFragmentRemoved() {
    // The timer starts at 0, so the first fragment pulses at once. With an interval of 0.1
    // seconds, removals at 0, 0.05 and 0.12 seconds give pulses at 0 and 0.12.
    if (!_currentlyActive || !_config || _fragmentRemoveDelayTimer > 0.0f) return;
    Pulse(_config->plaqueFragmentRemoved);
    _fragmentRemoveDelayTimer = _config->plaqueFrequency;
}

// Has its own timer, so plaque pulses and grill pulses never hold each other back.
void HapticFeedbackController::OnGoldenGrillsProgressChanged() {
    if (!_currentlyActive || !_config || _grillPaintDelayTimer > 0.0f) return;
    Pulse(_config->goldernGrillsProgressed);
    _grillPaintDelayTimer = _config->goldernGrillHapticsFrequency;
}

void HapticFeedbackController::OnToothFixed(Tooth*) {
    if (_currentlyActive && _config) Pulse(_config->toothFixed);
}

// A full hole is the tooth's own moment (it pulses as fixed), not another step.
void HapticFeedbackController::OnHoleProgressChanged(float progress) {
    if (!_currentlyActive || !_config || progress >= 1.0f) return;
    // The change is measured in both directions, so a fresh hole at 0.05 after one left at 0.95
    // pulses and resets the mark. With a step of 0.1 and a mark of 0.3, progress 0.38 is silent,
    // while 0.42 pulses and becomes the new mark.
    if (std::abs(progress - _lastHoleProgress) <= _config->holeFrequency) return;
    _lastHoleProgress = progress;
    Pulse(_config->holeProgressed);
}

// Has no limit of its own: every attachment pulses, as do gems and sharpening fragments below.
void HapticFeedbackController::OnBracesAttached() {
    if (_currentlyActive && _config) Pulse(_config->bracesBasePlaced);
}

void HapticFeedbackController::OnGemAttached() {
    if (_currentlyActive && _config) Pulse(_config->engravingGemAttached);
}

void HapticFeedbackController::OnSharpeningFragmentRemoved(bool shouldBePeeled) {
    if (_currentlyActive && _config)
        Pulse(shouldBePeeled ? _config->sharpeningPeelingRight : _config->sharpeningPeelingWrong);
}

void HapticFeedbackController::OnDeadToothRemovingStarted() {
    if (!_currentlyActive || !_config) return;
    // Progress starts again with each tooth. Without this reset, a second tooth would stay silent
    // until it passed the last step of the first.
    _deadToothLastProgress = 0.0f;
    Pulse(_config->decayRemovingStarted);
}

// Progress runs from 0 to 1 over pulling the old tooth out and pushing the new one in, and comes every
// frame: one step per call, so a big jump is caught up over the next frames.
void HapticFeedbackController::OnDeadToothProgressChanged(float progress) {
    if (!_currentlyActive || !_config) return;
    const float step = _deadToothLastProgress + _config->decayToothHapticsFrequency;
    // With a step of 0.1 and a mark of 0, progress held at 0.35 pulses on three calls, for 0.1,
    // 0.2 and 0.3, and then stops. The negated test also turns away a NaN.
    if (!(progress > step)) return;
    _deadToothLastProgress = step;
    // Strength follows the step reached, not the raw progress, so steps caught up late keep their
    // own strength: 0.1 is 0.4 from the middle and heavy, 0.3 is 0.2 away and medium, 0.5 is
    // light.
    const float distance = std::abs(step - 0.5f);
    Pulse(distance >= kDeadToothHeavyDistance    ? HapticPattern::HeavyImpact
          : distance >= kDeadToothMediumDistance ? HapticPattern::MediumImpact
                                                 : HapticPattern::LightImpact);
}
