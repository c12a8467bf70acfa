#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// Opens the extractor's jaws as the tool nears the top or the bottom of its range, where the teeth
// to pull are; they stay closed in the middle band.
class ToolExtractorController : public engine::Component {
public:
    engine::Transform* topPart = nullptr;
    engine::Transform* botPart = nullptr;

    float botPartRotation() const { return _botPartRotation; }
    float topPartRotation() const { return _topPartRotation; }
    float openDistance() const { return _openDistance; }

    // 0 closed, 1 fully open, for a normalised height y.
    static float Opening(float y, float openDistance);

    void OnToolNormalizedPositionChanged(float x, float y);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _botPartRotation = 40.0f;  // degrees at full opening
    float _topPartRotation = 10.0f;
    float _openDistance = 0.3f;
};
