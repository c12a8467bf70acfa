#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Haptics.h"

struct HapticFeedbackConfig;
class Tooth;

// Turns gameplay moments into short pulses of the device's haptics. Moments that come in bursts are
// limited: plaque and golden-grill pulses by time, caries and dead-tooth ones by progress. Nothing
// pulses while haptics are off; the controller reads "HapticsEnabled" once and then follows the
// options screen's button.
class HapticFeedbackController : public engine::Component {
public:
    // Dead-tooth steps pulse harder the further they are from the half-way point, where the old
    // tooth comes fully out.
    static constexpr float kDeadToothHeavyDistance = 0.35f;
    static constexpr float kDeadToothMediumDistance = 0.15f;

    bool currentlyActive() const { return _currentlyActive; }

    // Handlers of the game's events.
    void OnPlaqueFragmentRemoved();
    void OnToothFixed(Tooth* tooth);
    void OnHoleProgressChanged(float progress);
    void OnBracesAttached();
    void OnGoldenGrillsProgressChanged();
    void OnHapticsToggled(bool enabled);

    void OnDeadToothRemovingStarted();
    void OnDeadToothProgressChanged(float progress);
    void OnGemAttached();
    void OnSharpeningFragmentRemoved(bool shouldBePeeled);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Pulse(engine::HapticPattern pattern);

    const HapticFeedbackConfig* _config = nullptr;
    float _fragmentRemoveDelayTimer = 0.0f;
    float _grillPaintDelayTimer = 0.0f;
    float _deadToothLastProgress = 0.0f;
    float _lastHoleProgress = 0.0f;
    bool _currentlyActive = false;
};
