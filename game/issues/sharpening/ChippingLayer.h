#pragma once

#include <vector>

#include "game/issues/plaque/FragmentLayer.h"

class ChippingFragment;
struct FragmentChippingConfig;

// A fragment layer whose marked pieces are chipped off until few enough are left (sharpening,
// destruction). Every piece's Peeled reaches the layer; the layer counts the marked pieces still
// attached, and once that count is at most acceptedLeftoverFragmentsAmount it completes (the mechanic's
// own order of reports and the tooth's fix) and then sends the marked pieces still attached off, in list
// order. Their own Peeled find the layer complete and return at once.
class ChippingLayer : public FragmentLayer {
public:
    // Handler: any piece of the layer came off.
    void OnChipPeeled();
    // Marked pieces still attached.
    int AttachedToRemove() const;

protected:
    explicit ChippingLayer(ToothIssueDefinition kind) : FragmentLayer(kind) {}

    // The marked pieces and the others (none for destruction); call before Awake's base.
    void SetChips(std::vector<ChippingFragment*> toRemove, std::vector<ChippingFragment*> others);
    const std::vector<ChippingFragment*>& toRemove() const { return _toRemove; }
    const std::vector<ChippingFragment*>& others() const { return _others; }

    void Awake() override;
    void OnDestroy() override;

    // After every piece that came off, complete or not (the island test of sharpening).
    virtual void AfterPeel() {}
    virtual const FragmentChippingConfig& chippingConfig() const = 0;
    // Nothing here is counted by share.
    float requiredFraction() const override { return 1.0f; }

private:
    std::vector<ChippingFragment*> _toRemove;
    std::vector<ChippingFragment*> _others;
};
