#pragma once

#include "engine/events/StaticEvent.h"
#include "game/issues/engraving/EngravingButton.h"

// Finishes the engraving of every engraving tooth at once. Slides in from the screen's right edge and
// breathes while it shows, so the player sees where the work ends.
class EngravingButtonAccept : public EngravingButton {
public:
    static inline engine::StaticEvent<> EngravingAcceptRequested{"EngravingButtonAccept.EngravingAcceptRequested"};

    static constexpr float _breatkingAmplitude = 0.075f;
    static constexpr float _breatkingFrequency = 3.0f;

    EngravingButtonAccept() : EngravingButton(-125.0f, 125.0f) {}

protected:
    void Update() override;
    void OnClicked() override { EngravingAcceptRequested.Raise(); }
};
