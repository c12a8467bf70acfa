#pragma once

#include "engine/events/StaticEvent.h"
#include "game/issues/plaque/LayerFragment.h"

struct DecayConfig;

// One fragment of a plaque layer. It is attached while its body is kinematic. Once its layer enables
// it, every physics step of contact with the tool uses up some of its contact time and wobbles it; on
// the first contact step after the time has run out it flies off.
class DecayFragment : public LayerFragment {
public:
    // Any plaque fragment flew off (sound and haptics; it carries no identity).
    static inline engine::StaticEvent<> Removed{"DecayFragment.Removed"};

    // Draws this fragment's contact time and lets the tool work on it.
    void EnablePeeling() override;
    // Launches the fragment if it is still attached: Removed, then Peeled.
    void PeelOff();
    // Gone without a flight: renderer and collider off, the body no longer kinematic (so it counts as
    // peeled), then Peeled only.
    void Hide();
    bool IsPeeledOff() const override;
    void FinishNow() override { PeelOff(); }

protected:
    void Inject(const engine::di::Container& container) override;
    void OnContactStep(float dt) override;

private:
    const DecayConfig& config() const;

    const DecayConfig* _config = nullptr;
};
