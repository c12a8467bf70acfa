#pragma once

#include <vector>

#include "engine/events/StaticEvent.h"
#include "game/issues/plaque/FragmentLayer.h"

class WaterFragment;

// The water droplets on one tooth (the issue SuckWater), shown beside the healthy model. In the water
// stage every droplet the suction tool touches is sucked away; when the last one is gone the tooth's
// water is fixed. A layer whose pieces are its droplets: every one counts and every one is needed.
class Water : public FragmentLayer {
public:
    // The last droplet of a tooth was sucked: raised once, just before the tooth's SuckWater is fixed.
    static inline engine::StaticEvent<> Removed{"Water.Removed"};

    Water() : FragmentLayer(ToothIssueDefinition::SuckWater) {}

    // Handler: a droplet was sucked.
    void OnWaterSucked() { OnFragmentPeeled(); }

    int waterSucked() const { return _decaysPeeled; }
    const std::vector<WaterFragment*>& waterFragments() const { return _waterFragments; }

protected:
    void Awake() override;
    void OnReadyToClean() override;
    float requiredFraction() const override { return 1.0f; }
    void Complete() override;

private:
    std::vector<WaterFragment*> _waterFragments;
};
