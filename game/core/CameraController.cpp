/*
 * Event handlers only record where the tool is, whether it works and whether a stage is running;
 * Update turns that into motion. Each frame it eases the field of view and the rig's yaw toward
 * the targets those values give. Without a config nothing moves.
 */
#include "game/core/CameraController.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "game/core/CameraConfig.h"
#include "game/core/StagesController.h"
#include "game/tools/Tool.h"
#include "game/tools/ToolMover.h"

void CameraController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void CameraController::Awake() {
    _transformCached = &transform();
    _camera = gameObject().GetComponentInChildren<engine::Camera>(true);
    ToolMover::ToolNormalizedPositionChanged.Subscribe(this, &CameraController::OnToolNormalizedPositionChanged);
    Tool::Working.Subscribe(this, &CameraController::OnToolWorking);
    StagesController::StageStarted.Subscribe(this, &CameraController::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &CameraController::OnStageFinished);
}

void CameraController::OnDestroy() {
    ToolMover::ToolNormalizedPositionChanged.Unsubscribe(this, &CameraController::OnToolNormalizedPositionChanged);
    Tool::Working.Unsubscribe(this, &CameraController::OnToolWorking);
    StagesController::StageStarted.Unsubscribe(this, &CameraController::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &CameraController::OnStageFinished);
}

void CameraController::OnToolNormalizedPositionChanged(float x, float) {
    // Outside a stage the position is dropped, so the centre set by OnStageFinished holds until
    // the next start.
    if (_followingTool) _currentPositionX = x;
}

void CameraController::OnToolWorking(bool working) { _focused = working; }

void CameraController::OnStageStarted(int, const StageConfig&) { _followingTool = true; }

void CameraController::OnStageFinished(int, bool, bool) {
    // 0.5 is the middle of the range and gives a yaw target of 0; the rig eases back to it rather
    // than snapping.
    _currentPositionX = 0.5f;
    _followingTool = false;
}

void CameraController::Update() {
    if (!_config) return;
    const float dt = engine().time().deltaTime();
    if (_camera) {
        const float target = _focused ? _config->focusedFOV : _config->defaultFOV;
        // The clamp makes a long frame land on the target instead of passing it. At speed 2, a dt
        // of 0.1 covers a fifth of the way: from 60 toward 52 gives 58.4.
        _camera->fieldOfView = glm::mix(_camera->fieldOfView, target, std::clamp(dt * _config->FOVChangeSpeed, 0.0f, 1.0f));
    }
    // The turn eases on the angle itself (kept here: read back from the rotation it could wrap round).
    const float target = glm::mix(-_config->maxYaw, _config->maxYaw, _currentPositionX);
    _yaw = glm::mix(_yaw, target, std::clamp(dt * _config->lerpSpeed, 0.0f, 1.0f));
    _transformCached->SetLocalEulerAngles(glm::vec3(0.0f, _yaw, 0.0f));
}
