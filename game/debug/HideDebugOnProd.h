#pragma once

#include "engine/core/Component.h"

// Marks a debug-only scene object: a release build deactivates it when it is created, so none of its
// components ever runs.
class HideDebugOnProd : public engine::Component {
protected:
    void Awake() override;
};
