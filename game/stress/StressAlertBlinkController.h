#pragma once

#include "engine/core/Component.h"

struct StressConfig;
namespace engine {
class Image;
}

// The alert over the stress meter: blinks while the level is at the alert value or above, and fades
// out below it. Needs an Image on its object.
class StressAlertBlinkController : public engine::Component {
public:
    static constexpr float kBlinkFrequency = 5.0f;  // of |sin|, radians per second
    static constexpr float kBlinkEaseRate = 8.0f;
    static constexpr float kFadeEaseRate = 3.0f;

    bool blinking() const { return _blinking; }
    void OnLevelChanged(float level);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const StressConfig* _config = nullptr;
    engine::Image* _image = nullptr;
    bool _blinking = false;
};
