#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

// The result screen's continue control.
class ContinueButton : public engine::Component {
public:
    static inline engine::StaticEvent<> RequestNextStage{"ContinueButton.RequestNextStage"};
};
