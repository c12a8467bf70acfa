#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}
struct StageConfig;

// The result screen's outcome line: "COMPLETE" or "Try Again", or, after an engraving stage, the
// engraving's accuracy whatever the outcome.
class StageResultLabel : public engine::Component {
public:
    // The engraving controller's report of the stage's mean accuracy (0 to 1) when its cleaning stage
    // ends. Public so the engraving mechanic's event can be wired to it where that event is declared.
    void OnTotalAccuracyChanged(float accuracy);

    float currentAccuracy() const { return _currentAccuracy; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageStarted(int stageId, const StageConfig& config);
    void OnStageFinished(int stageId, bool success, bool skipped);

    engine::TextLabel* _label = nullptr;
    float _currentAccuracy = -1.0f;  // -1: no accuracy shown in this stage
};
