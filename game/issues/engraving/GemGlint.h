#pragma once

#include "engine/core/Component.h"

// The twinkle of a placed gem: a small star of light over the stone that flares and fades, each gem at
// its own moment, so a finished pattern sparkles.
class GemGlint : public engine::Component {
public:
    static constexpr float kPeriod = 1.6f;  // seconds between two flares of one gem
    static constexpr float kFlare = 0.35f;  // share of the period the flare lasts

    // The glint's size at phase `phase` (0 to 1 through the period): a quick rise and fall at the start.
    static float SizeAt(float phase);

protected:
    void Awake() override;
    void Update() override;

private:
    float _phase = 0.0f;
};
