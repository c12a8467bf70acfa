#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// The backdrop of the activation circle: shown exactly while the hold is in progress. Needs an Image
// on its object.
class ToolActivationTimerBackground : public engine::Component {
public:
    void OnActivationProgressChanged(float progress);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Image* _image = nullptr;
};
