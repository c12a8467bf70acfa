/*
 * Turns a tool to suit the part of the mouth it is over. Position reports from ToolMover choose a
 * side and a jaw and set a target rotation; Update then eases the local rotation toward that
 * target each frame, so a change of side or jaw plays out as a smooth turn.
 */
#include "game/tools/ToolRotationSwapper.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "game/tools/ToolMover.h"
#include "game/tools/ToolsSetConfig.h"

void ToolRotationSwapper::Inject(const engine::di::Container& container) { container.Fill(_toolSetConfig); }

const ToolsConfig* ToolRotationSwapper::GetCurrentConfig() const {
    return _toolSetConfig ? _toolSetConfig->GetConfigForTool(fixedIssue) : nullptr;
}

void ToolRotationSwapper::Awake() {
    // Until the first position report the target is the starting rotation, so Update leaves the
    // tool as it was placed.
    _targetRotation = transform().localRotation();
    ToolMover::ToolNormalizedPositionChanged.Subscribe(this, &ToolRotationSwapper::OnToolNormalizedPositionChanged);
}

void ToolRotationSwapper::OnDestroy() {
    ToolMover::ToolNormalizedPositionChanged.Unsubscribe(this, &ToolRotationSwapper::OnToolNormalizedPositionChanged);
}

void ToolRotationSwapper::OnToolNormalizedPositionChanged(float x, float y) {
    const ToolsConfig* config = GetCurrentConfig();
    if (!config) return;
    // x runs from the player's right to left; p runs the other way.
    const float p = 1.0f - x;
    // The band around the centre keeps the previous side, so a tool hovering there does not flip
    // back and forth. With an offset of 0.1, p must pass 0.6 to become right and drop below 0.4 to
    // become left.
    if (p > 0.5f + config->swapSideCenterOffset)
        _isRight = true;
    else if (p < 0.5f - config->swapSideCenterOffset)
        _isRight = false;
    if (y > 0.5f + config->swapVerticalCenterOffset)
        _isUp = true;
    else if (y < 0.5f - config->swapVerticalCenterOffset)
        _isUp = false;

    // Within each side the yaw sweeps over the whole range.
    const float t = std::clamp(_isRight ? 2.0f * p - 1.0f : 2.0f * p, 0.0f, 1.0f);
    const float yaw = glm::mix(-config->horizontalRotationChange, config->horizontalRotationChange, t);
    const float roll = _isUp ? config->topSideRotation : config->botSideRotation;
    _targetVectorRotation = glm::vec3(0.0f, yaw, roll);
    _targetRotation = glm::quat(glm::radians(_targetVectorRotation));
}

void ToolRotationSwapper::Update() {
    const ToolsConfig* config = GetCurrentConfig();
    if (!config) return;
    const float t = std::min(1.0f, engine().time().deltaTime() * config->swapRotationsSpeed);
    const glm::quat from = transform().localRotation();
    glm::quat to = _targetRotation;
    // A quaternion and its negative describe the same rotation, so flipping the sign changes only
    // the path taken.
    if (glm::dot(from, to) < 0.0f) to = -to;  // the short way round
    // Plain linear interpolation of the rotation values, then normalised.
    const glm::quat mixed(glm::mix(from.w, to.w, t), glm::mix(from.x, to.x, t), glm::mix(from.y, to.y, t),
                          glm::mix(from.z, to.z, t));
    transform().SetLocalRotation(glm::normalize(mixed));
}
