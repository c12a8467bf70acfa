#pragma once

#include <vector>

#include "engine/events/StaticEvent.h"
#include "game/issues/plaque/FragmentLayer.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine
struct HoleConfig;
class HoleFill;

// The caries hole of one tooth (the issue Caries). In the caries stage the tool held in the hole first
// cleans its inside (the inside's colour goes from broken to clean), then fills its spots one by one;
// with every spot full the broken tooth gives way to the healthy one and the tooth's caries is fixed.
//
// The hole is a layer whose pieces are its filling spots, all of them counted, and all of them needed.
// It differs from a layer of loose fragments in two ways: the spots are let in only once the inside is
// clean, and the hole's own trigger collider (on its object) takes the cleaning.
//
// Progress is (cleaned + spots full / spots) x 0.5: cleaning covers 0 to 0.5 smoothly, each full spot
// one step of the other half.
class Hole : public FragmentLayer {
public:
    // Every physics step in which something touches a hole that can be worked, both phases (sound).
    static inline engine::StaticEvent<> FillingUp{"Hole.FillingUp"};
    // Every cleaning step and every full spot (haptics).
    static inline engine::StaticEvent<float> ProgressChanged{"Hole.ProgressChanged"};
    // The last spot is full: raised once, just before the tooth's Caries is marked fixed (gold).
    static inline engine::StaticEvent<> Removed{"Hole.Removed"};

    Hole() : FragmentLayer(ToothIssueDefinition::Caries) {}

    // Authored: the broken tooth; its second material is the inside of the hole.
    engine::MeshRenderer* brokenToothRenderer = nullptr;

    // Handler: a spot is full.
    void OnHoleFilled() { OnFragmentPeeled(); }

    float progress() const;
    float cleanAmount() const { return _cleanAmount; }
    bool isCleaned() const { return _isCleaned; }
    bool removed() const { return _cleaned; }
    int holesFilledAmount() const { return _decaysPeeled; }
    const std::vector<HoleFill*>& holeFills() const { return _holeFills; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    void OnReadyToClean() override;
    float requiredFraction() const override { return 1.0f; }
    void OnProgress() override;
    void Complete() override;

private:
    const HoleConfig& config() const;
    void PaintInside() const;

    const HoleConfig* _config = nullptr;
    engine::Collider* _collider = nullptr;
    std::vector<HoleFill*> _holeFills;
    float _cleanAmount = 0.0f;
    bool _isCleaned = false;
};
