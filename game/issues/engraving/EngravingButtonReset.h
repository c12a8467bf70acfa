#pragma once

#include "engine/events/StaticEvent.h"
#include "game/issues/engraving/EngravingButton.h"

// Takes every placed gem off every engraving tooth. Slides in from the screen's left edge.
class EngravingButtonReset : public EngravingButton {
public:
    static inline engine::StaticEvent<> EngravingResetRequested{"EngravingButtonReset.EngravingResetRequested"};

    EngravingButtonReset() : EngravingButton(125.0f, -125.0f) {}

protected:
    void OnClicked() override { EngravingResetRequested.Raise(); }
};
