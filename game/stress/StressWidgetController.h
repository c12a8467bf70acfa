#pragma once

#include "engine/core/Component.h"

struct StageConfig;
namespace engine {
class CanvasGroup;
}

// The panel that holds the stress bar and emoji. It pops in a moment after the stage starts, and stays
// invisible on stages whose client is never stressed. Needs a CanvasGroup on its object.
class StressWidgetController : public engine::Component {
public:
    static constexpr float kScaleSpeed = 5.0f;
    static constexpr float kScaleDelayTime = 0.75f;

    bool canShow() const { return _canShow; }

    void OnSpawnStageRequested(int stage, const StageConfig& config);
    void OnStageStarted(int stage, const StageConfig& config);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _canShow = false;
    float _scaleDelayTimer = 0.0f;
};
