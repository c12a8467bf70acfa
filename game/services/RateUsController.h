#pragma once

#include "engine/core/Component.h"

// Asks for the rating popup each time the player claims a studio upgrade; the rating service decides
// whether it shows.
class RateUsController : public engine::Component {
public:
    void OnUpgradeClaimed();

protected:
    void Awake() override;
    void OnDestroy() override;
};
