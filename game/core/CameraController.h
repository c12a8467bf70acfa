#pragma once

#include "engine/core/Component.h"
#include "game/core/StageConfig.h"

namespace engine {
class Camera;
}
struct CameraConfig;

// Turns the camera rig (its own object) toward the side of the mouth the tool works on, and narrows the
// camera's view while a tool works. Between stages it looks straight in and ignores the tool. The camera
// is the first among the rig's children.
class CameraController : public engine::Component {
public:
    float currentPositionX() const { return _currentPositionX; }
    float yaw() const { return _yaw; }
    bool focused() const { return _focused; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnToolNormalizedPositionChanged(float x, float y);
    void OnToolWorking(bool working);
    void OnStageStarted(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);

    const CameraConfig* _config = nullptr;
    engine::Transform* _transformCached = nullptr;
    engine::Camera* _camera = nullptr;
    bool _focused = false;
    bool _followingTool = false;
    float _currentPositionX = 0.5f;
    float _yaw = 0.0f;  // degrees, the rig's turn now
};
