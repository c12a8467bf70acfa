#pragma once

#include <string>
#include <vector>

// One spot of a pattern, on the crown's front as seen by the player: x across (to the viewer's right), y
// up, in world units from the middle of the front.
struct EngravingSpotDesign {
    float x = 0.0f;
    float y = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

// An engraving pattern: its name (what a placed issue's argument names) and its gem spots.
struct EngravingPatternDesign {
    std::string id;
    std::vector<EngravingSpotDesign> spots;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("spots", spots);
    }
};

// The engraving's settings, shared by the tool that places gems and the patterns that score them.
struct EngravingConfig {
    std::vector<EngravingPatternDesign> _engravingViews;
    float gemAppearDistance = 0.5f;   // how far in front of the surface a new gem starts
    float gemFlyInSpeed = 8.0f;       // share of the way left per second
    float raycastDistance = 0.5f;     // length of the tool's rays
    float gemPlaceDelayTimer = 0.2f;  // seconds between two gems
    float gemScale = 1.0f;
    float gemPerfectDistance = 0.1f;  // a gem this close to a spot, or closer, scores 1 for it
    float gemMaximumDistance = 0.5f;  // a gem farther than this from a spot does not count for it

    // The first pattern of that name (exact, case-sensitive); null when there is none.
    const EngravingPatternDesign* GetView(const std::string& id) const {
        for (const EngravingPatternDesign& view : _engravingViews)
            if (view.id == id) return &view;
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("_engravingViews", _engravingViews);
        v("gemAppearDistance", gemAppearDistance);
        v("gemFlyInSpeed", gemFlyInSpeed);
        v("raycastDistance", raycastDistance);
        v("gemPlaceDelayTimer", gemPlaceDelayTimer);
        v("gemScale", gemScale);
        v("gemPerfectDistance", gemPerfectDistance);
        v("gemMaximumDistance", gemMaximumDistance);
    }
};
