#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/input/Input.h"
#include "game/tools/KeyNames.h"

// Turns hardware keys into a game event. The device's back key (Escape) is first offered to the
// publisher services, which may use it themselves (to close an advert, say); the game only hears of it
// when they did not.
class PhysicalButtonController : public engine::Component {
public:
    static inline engine::StaticEvent<engine::Key> ButtonPressed{"PhysicalButtonController.ButtonPressed"};

    // Checked in this order every frame.
    std::vector<engine::Key> handledKeys{engine::Key::Escape};

protected:
    void Update() override;
};
