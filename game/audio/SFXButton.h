#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

namespace engine {
class Button;
}

// Makes the button on its object click: a press asks the sound-effects controller for the positive
// click, or else the negative one, or else the purchase sound, by the first flag that is set.
class SFXButton : public engine::Component {
public:
    static inline engine::StaticEvent<> RequestPositiveSoundEffect{"SFXButton.RequestPositiveSoundEffect"};
    static inline engine::StaticEvent<> RequestNegativeSoundEffect{"SFXButton.RequestNegativeSoundEffect"};
    static inline engine::StaticEvent<> RequestPurchaseSoundEffect{"SFXButton.RequestPurchaseSoundEffect"};

    bool isPositive = true;
    bool isNegative = false;
    bool isPurchase = false;

    // A press of the button (the click handler; also callable by code that presses it).
    void OnPressed();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Button* _buttonCached = nullptr;
};
