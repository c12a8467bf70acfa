#pragma once

#include "engine/core/Component.h"

struct StressConfig;
namespace engine {
class Image;
}

// The stress bar: fills with the level and shifts from the low to the high stress colour. Needs an
// Image on its object.
class StressBarController : public engine::Component {
public:
    void OnLevelChanged(float level);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const StressConfig* _config = nullptr;
    engine::Image* _image = nullptr;
};
