#pragma once

#include <vector>

#include "engine/events/StaticEvent.h"
#include "engine/render/Material.h"
#include "game/issues/sharpening/ChippingLayer.h"

namespace engine {
class Collider;
}
struct SharpeningConfig;
class SharpeningFragment;

// A tooth reshaped into a point (the issue ShapeChange): its model is split into pieces to grind off,
// which blink in the shape-change stage, and pieces of the wanted shape, which must stay. The tooth
// counts as sharpened once at most acceptedLeftoverFragmentsAmount pieces to grind off are attached;
// the rest of them then falls at once.
//
// After any piece comes off (either kind), every piece to grind off that is still attached is tested
// for support: the colliders overlapping a sphere of twice its collider's radius around the middle of
// its look, not counting its own, those of pieces meant to stay, nor those of pieces already off. With
// more than kSupportersNeeded - 1 of them it stays; otherwise it falls too, and the test goes round
// again: pieces fall in cascades, each once.
class Sharpening : public ChippingLayer {
public:
    // A tooth was sharpened: raised once, just before its ShapeChange is marked fixed (gold).
    static inline engine::StaticEvent<> Removed{"Sharpening.Removed"};
    // A piece stays with at least this many supporters around it.
    static constexpr int kSupportersNeeded = 10;

    Sharpening() : ChippingLayer(ToothIssueDefinition::ShapeChange) {}

    // Authored: the pieces to grind off and those of the wanted shape.
    std::vector<SharpeningFragment*> toBePeeledFragments;
    std::vector<SharpeningFragment*> toStayFragments;

    bool sharpened() const { return _sharpened; }

    // Handler: the shape-change stage began; the pieces to grind off take the blinking material.
    void OnBlinkingStarted(const engine::MaterialPtr& material);
    // The supporters of one piece, as the island test counts them.
    int CountSupporters(const SharpeningFragment& fragment);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void OnReadyToClean() override;
    void Complete() override;
    void AfterPeel() override;
    const FragmentChippingConfig& chippingConfig() const override;

private:
    void IslandTest();
    // CountSupporters with the physics as last synced.
    int CountSupportersAsIs(const SharpeningFragment& fragment);

    const SharpeningConfig* _config = nullptr;
    bool _sharpened = false;
    bool _testing = false;                     // an island test is going round
    bool _testAgain = false;                   // a piece fell during it
    std::vector<engine::Collider*> _overlaps;  // reused by every island test
};
