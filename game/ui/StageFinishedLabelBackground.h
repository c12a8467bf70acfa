/*
 * Declares a component that tints an Image by the stage's outcome, with both colours open to
 * change from outside.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

// The result screen's title plate, tinted by the outcome.
class StageFinishedLabelBackground : public engine::Component {
public:
    // Both colours are read when a stage ends, so later changes wait for the next result.
    engine::Color successColor = engine::colors::green;
    engine::Color failureColor = engine::colors::red;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageFinished(int stageId, bool success, bool skipped);

    engine::Image* _targetImage = nullptr;
};
