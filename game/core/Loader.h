#pragma once

#include "engine/core/Component.h"

#include <string>

// The one component of the loading scene: opens the main scene once the publisher services are ready.
class Loader : public engine::Component {
public:
    std::string MainSceneName;

    void OnNKCoreInitialized();

protected:
    void Awake() override;
    void OnDestroy() override;
};
