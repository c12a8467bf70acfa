#pragma once

#include "engine/core/Component.h"

// The wrapper's core service: starts the SDK and tells when its core is up.
class INKWCoreService : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual bool IsCoreServiceReady() = 0;
};
