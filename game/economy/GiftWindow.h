#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// The progression gift window.
class GiftWindow : public engine::Component {
public:
    static inline engine::StaticEvent<> GiftWindowClosed{"GiftWindow.GiftWindowClosed"};
};
