/*
 * Builds the list of gem spots once, in Awake; scoring and hiding both work from it, so spots
 * added or disabled later change nothing in it.
 */
#include "game/issues/engraving/EngravingView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/issues/engraving/GemSpot.h"

void EngravingView::Awake() {
    _definedGemSpots = gameObject().GetComponentsInChildren<GemSpot>(true);
    // Inactive objects are searched too, and activeSelf ignores hidden parents, so only spots
    // switched off themselves are dropped.
    std::erase_if(_definedGemSpots,
                  [](const GemSpot* spot) { return !spot->gameObject().activeSelf() || !spot->enabled(); });
}

float EngravingView::GetTotalAccuracy() const {
    if (_definedGemSpots.empty()) return 0.0f;
    float lowest = 1.0f;
    for (const GemSpot* spot : _definedGemSpots) lowest = std::min(lowest, spot->GetCurrentSpotAccuracy());
    return lowest;
}

void EngravingView::HideGemSpots() {
    for (GemSpot* spot : _definedGemSpots) spot->HidePlaceholderSprite();
}
