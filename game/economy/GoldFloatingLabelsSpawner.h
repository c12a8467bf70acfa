#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

// Spawns a floating label, as its own child, for every grant of gold, where the tool is on the
// screen. Lives on the screen canvas.
class GoldFloatingLabelsSpawner : public engine::Component {
public:
    // The canvas the spawn factors assume: its origin is its centre, and the x axis is mirrored
    // because the tool's normalised x runs from the player's right to left.
    static constexpr float kCanvasWidth = 1000.0f;
    static constexpr float kCanvasHeight = 800.0f;

    // Builds one label; its root carries a GoldFloatingLabel.
    engine::Template floatingLabelTemplate;

    glm::vec2 currentPosition() const { return _position; }

    void OnToolNormalizedPositionChanged(float posX, float posY);
    void OnRequestFloatingLabel(int goldAmount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    glm::vec2 _position{0.0f};
};
