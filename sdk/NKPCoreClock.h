#pragma once

#include "engine/core/Component.h"

// Sits on the SDK's core object and moves the SDK's clock once a frame by the engine's real frame
// time, so adverts and answers keep their pace while the game is paused or slowed down.
class NKPCoreClock final : public engine::Component {
protected:
    void Update() override;
    void OnDestroy() override;
};
