#pragma once

#include "game/issues/plaque/LayerFragment.h"

struct FragmentChippingConfig;

// A piece that the tool chips off a tooth (sharpening, destruction). Once its layer makes it ready, each
// physics step of contact uses up some of its contact time, and in the step that uses the last of it the
// piece flies off. Whether it still counts as attached is its own flag, not its body's state: a piece
// that fell out of view and was frozen stays off.
class ChippingFragment : public LayerFragment {
public:
    bool IsPeeledOff() const override { return _peeled; }
    // Ready for the tool, as a piece to take off.
    void EnablePeeling() override;
    void FinishNow() override { PeelOff(); }

    // Ready for the tool with `health` seconds of contact; attached again.
    void Prepare(float health);
    // Flies off if still attached: the mechanic's Removed, then Peeled.
    void PeelOff();

    bool peeled() const { return _peeled; }
    float health() const { return _currentHealthPoints; }

protected:
    void OnContactStep(float dt) override;

    virtual const FragmentChippingConfig& chippingConfig() const = 0;
    // Whether the flight spins the piece.
    virtual bool spins() const = 0;
    // The mechanic's class-wide report of a piece coming off (sound, haptics, emojis).
    virtual void RaiseRemoved() = 0;

    bool _peeled = false;
};
