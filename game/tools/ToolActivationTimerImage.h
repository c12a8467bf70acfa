#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// The radial fill that shows how far the finger's hold has gone toward activating the tool. Needs an
// Image on its object.
class ToolActivationTimerImage : public engine::Component {
public:
    void OnActivationProgressChanged(float progress);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Image* _image = nullptr;
};
