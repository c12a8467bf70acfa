#pragma once

#include "game/issues/plaque/LayerFragment.h"

struct HoleConfig;

// One filling spot inside a caries hole: a blob of filling (`fillTransform`) that grows while the tool
// touches the spot, once the hole's inside is clean. At 90 % the spot reports itself full (Filled, once)
// and it keeps growing to its full size while it is touched.
//
// The spot is a piece of its hole's layer: its Filled is the piece's Peeled, and a spot counts as
// finished once it has reported.
class HoleFill : public LayerFragment {
public:
    // The blob's uniform scale when the spot is completely full.
    static constexpr float _targetScale = 0.2f;
    // The share of filling at which the spot reports itself full.
    static constexpr float kReportAt = 0.9f;

    // Raised once, when the spot is full.
    engine::Event<>& Filled = Peeled;

    // Authored: the blob of filling that grows.
    engine::Transform* fillTransform = nullptr;

    // The hole's inside is clean: the tool fills the spot from now on.
    void MarkAsReady() { _canBePeeled = true; }
    // Empty and out of the tool's reach: no filling, collider off, not ready, the blob gone.
    void Hide();

    float currentFillAmount() const { return _currentFillAmount; }
    bool readyToFill() const { return _canBePeeled; }
    bool removed() const { return _removed; }

    bool IsPeeledOff() const override { return _removed; }
    void EnablePeeling() override { MarkAsReady(); }
    // The hole itself puts its spots away when it completes.
    void FinishNow() override {}

protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override;
    void OnContactStep(float dt) override;

private:
    void SetBlobScale(float scale);

    const HoleConfig* _config = nullptr;
    float _currentFillAmount = 0.0f;
    bool _removed = false;
};
