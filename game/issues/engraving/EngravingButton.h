#pragma once

#include "game/ui/ScreenButton.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
struct StageConfig;

// The common part of the engraving's accept and reset buttons: hidden off the screen's edge when a stage
// is built, they slide in with the first placed gem and stay until the next stage is built.
class EngravingButton : public ScreenButton {
public:
    static constexpr float kSlideSpeed = 3.0f;  // share of the way left per second

    bool isShowing() const { return _isShowing; }

    // Handlers.
    void OnSpawnStageRequested(int stage, const StageConfig& config);
    void OnGemPlaced(engine::Transform* gem);

protected:
    EngravingButton(float showingPosition, float hidingPosition)
        : _showingPosition(showingPosition), _hidingPosition(hidingPosition) {}
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    engine::RectTransform* _transformCached = nullptr;
    bool _isShowing = false;

private:
    const float _showingPosition;
    const float _hidingPosition;
};
