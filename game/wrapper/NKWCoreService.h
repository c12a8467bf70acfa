#pragma once

#include "game/wrapper/INKWCoreService.h"

// Starts the publisher services SDK; its core is up once the SDK's own scene object exists.
class NKWCoreService : public INKWCoreService {
public:
    void Initialize() override;
    bool IsCoreServiceReady() override;
};
