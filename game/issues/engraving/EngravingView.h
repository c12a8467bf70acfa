#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class GemSpot;

// The pattern shown on one tooth: its spots, collected when the pattern is made. The tooth's accuracy is
// that of its worst-served spot.
class EngravingView : public engine::Component {
public:
    std::string id;  // the pattern's name

    // The smallest score of the spots; 0 for a pattern without spots.
    float GetTotalAccuracy() const;
    void HideGemSpots();
    const std::vector<GemSpot*>& definedGemSpots() const { return _definedGemSpots; }

protected:
    void Awake() override;

private:
    std::vector<GemSpot*> _definedGemSpots;
};
