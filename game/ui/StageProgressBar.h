#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// A horizontal bar that follows the stage's progress value by its horizontal scale, easing toward it.
// The stage flow does not report progress yet, so the bar eases to zero width.
class StageProgressBar : public engine::Component {
public:
    float targetScale() const { return _targetScale; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnStageProgressChanged(float progress);

    engine::Transform* _transformCached = nullptr;
    float _targetScale = 0.0f;
};

// The picture behind the next-stage number, shown once the progress value reaches 1.
class NextStageLabelBackground : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageProgressChanged(float progress);

    engine::Image* _image = nullptr;
};
