/*
 * Turns pointer input into a clamped yaw and height for one tool and reports the result in
 * normalised form. Each frame Update takes either a drag step with edge scroll or a decaying glide
 * step, then RefreshPosition clamps the position, applies it to the transforms and raises the
 * event that the jaws and the rotation swapper follow. Working signals choose between two sets of
 * drag speeds. The options window and dead tooth removal share one movement flag, and Update does
 * nothing while it is off.
 */
#include "game/tools/ToolMover.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "game/core/CameraConfig.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/tools/Tool.h"
#include "game/tools/ToolsSetConfig.h"
#include "game/ui/OptionsWindow.h"

void ToolMover::Inject(const engine::di::Container& container) {
    container.Fill(_toolSetConfig);
    container.Fill(_cameraConfig);
}

const ToolsConfig* ToolMover::GetCurrentConfig() const {
    return _toolSetConfig ? _toolSetConfig->GetConfigForTool(fixedIssue) : nullptr;
}

void ToolMover::Awake() {
    if (toolTeethPivot) _targetRenderer = toolTeethPivot->gameObject().GetComponent<engine::Renderer>();
    // Start at the inactive speeds, since the working signal is raised only when the state
    // changes.
    UseSpeeds(false);
    Tool::Working.Subscribe(this, &ToolMover::OnToolWorking);
    OptionsWindow::RequestToolMovementLock.Subscribe(this, &ToolMover::OnToolMovementLockRequested);
    DeadTooth::RemovingStarted.Subscribe(this, &ToolMover::OnDeadToothRemovingStarted);
    DeadTooth::Removed.Subscribe(this, &ToolMover::OnDeadToothRemoved);
}

void ToolMover::OnDestroy() {
    Tool::Working.Unsubscribe(this, &ToolMover::OnToolWorking);
    OptionsWindow::RequestToolMovementLock.Unsubscribe(this, &ToolMover::OnToolMovementLockRequested);
    DeadTooth::RemovingStarted.Unsubscribe(this, &ToolMover::OnDeadToothRemovingStarted);
    DeadTooth::Removed.Unsubscribe(this, &ToolMover::OnDeadToothRemoved);
}

void ToolMover::UseSpeeds(bool working) {
    const ToolsConfig* config = GetCurrentConfig();
    if (!config) return;
    _currentHorizontalSpeed = working ? config->movementSpeedActiveHorizontal : config->movementSpeedInactiveHorizontal;
    _currentVerticalSpeed = working ? config->movementSpeedActiveVertical : config->movementSpeedInactiveVertical;
}

void ToolMover::OnToolWorking(bool working) { UseSpeeds(working); }

// Clearing the last step as well as the flag means no old glide is left over from before the lock.
void ToolMover::LockMovement() {
    _canMove = false;
    _lastHorizontalSpeed = 0.0f;
    _lastVerticalSpeed = 0.0f;
}

void ToolMover::UnlockMovement() {
    _canMove = true;
    _lastHorizontalSpeed = 0.0f;
    _lastVerticalSpeed = 0.0f;
    // A finger that stayed down while the tool was locked pushes it on from where it is now, not from
    // where it was when the lock began.
    _previousPosition = engine().input().mousePosition();
    // Applies the position and raises the event at once, without waiting for the next Update.
    RefreshPosition();
}

void ToolMover::UnlockMovement(float x, float y) {
    // The position is set first because the unlock below clamps and applies it, so values outside
    // the bounds are acceptable here.
    _currentPositionX = x;
    _currentPositionY = y;
    UnlockMovement();
}

void ToolMover::OnToolMovementLockRequested(bool lock) {
    if (lock)
        LockMovement();
    else
        UnlockMovement();
}

void ToolMover::SetTipShown(bool shown) {
    if (toolTeethPivot) toolTeethPivot->gameObject().SetActive(shown);
}

void ToolMover::OnDeadToothRemovingStarted() {
    LockMovement();
    SetTipShown(false);
}

void ToolMover::OnDeadToothRemoved() {
    UnlockMovement();
    SetTipShown(true);
}

void ToolMover::Update() {
    if (!_canMove) return;
    const ToolsConfig* config = GetCurrentConfig();
    if (!config) return;
    const engine::Input& input = engine().input();
    const engine::Screen* screen = engine().service<engine::Screen>();
    const glm::vec2 pointer = input.mousePosition();
    const float width = screen ? static_cast<float>(screen->width()) : 0.0f;
    const float height = screen ? static_cast<float>(screen->height()) : 0.0f;

    // A new press starts from its own point; otherwise the first delta would span the distance
    // from the previous touch and the tool would jump.
    if (input.GetMouseButtonDown(0)) _previousPosition = pointer;
    // The height test also guards the divisions below: with no screen service the height is 0 and
    // the glide branch runs instead.
    const bool dragging = input.GetMouseButton(0) && height > 0.0f && pointer.y < kDragAreaHeight * height;
    if (dragging) {
        // Both axes are normalised by the screen height, so a drag feels the same on any aspect ratio.
        const glm::vec2 delta = pointer - _previousPosition;
        // This is the step for one frame, not a rate per second: 108 pixels on a 1080 pixel high
        // screen at speed 50 gives 5 degrees. The glide continues from the last such step, so a
        // finger that rests before lifting leaves no glide.
        _lastHorizontalSpeed = delta.x * _currentHorizontalSpeed / height;
        _lastVerticalSpeed = delta.y * _currentVerticalSpeed / height;
        // Yaw runs against the drag, so a drag to the right lowers X. The edge scroll keeps the
        // same sense: the left edge raises X, as a drag to the left does.
        _currentPositionX -= _lastHorizontalSpeed;
        _currentPositionY += _lastVerticalSpeed;
        _previousPosition = pointer;

        // Edge scroll: nothing in the middle, up to k per frame at the very edge.
        static const CameraConfig kDefaults;
        const CameraConfig& camera = _cameraConfig ? *_cameraConfig : kDefaults;
        // With a zone of 100 pixels, a pointer at x = 25 scrolls by 0.75 k this frame, and one at
        // 100 not at all.
        const float zone = camera.edgeMoveDistance * width;
        const float k = _currentHorizontalSpeed * engine().time().deltaTime() * camera.edgeSpeedMultiplier;
        if (zone > 0.0f) {
            if (pointer.x < zone)
                _currentPositionX += (1.0f - pointer.x / zone) * k;
            else if (pointer.x > width - zone)
                _currentPositionX -= ((pointer.x - (width - zone)) / zone) * k;
        }
    } else {
        // The share of the glide lost this frame: a drag amount of 5 at 0.02 s removes 10 percent.
        // The cap at 1 stops a long frame from turning the glide backwards.
        const float fade = std::min(1.0f, engine().time().deltaTime() * config->movementInertiaDragAmount);
        _lastHorizontalSpeed = glm::mix(_lastHorizontalSpeed, 0.0f, fade);
        _lastVerticalSpeed = glm::mix(_lastVerticalSpeed, 0.0f, fade);
        _currentPositionX -= _lastHorizontalSpeed;
        _currentPositionY += _lastVerticalSpeed;
    }
    RefreshPosition();
    if (_targetRenderer) _targetRenderer->SetEnabled(config->showTargetingCircle);
}

void ToolMover::RefreshPosition() {
    const ToolsConfig* config = GetCurrentConfig();
    if (!config) return;
    const float bx = config->horizontalBounds;
    const float by = config->verticalBounds;
    // Clamping the stored values, not just the applied ones, means a drag past the limit builds up
    // no excess that must be undone before the tool moves back.
    _currentPositionX = std::clamp(_currentPositionX, -bx, bx);
    _currentPositionY = std::clamp(_currentPositionY, -by, by);

    // The tool swings about the vertical axis by X degrees and sits Y units high, a little back.
    transform().SetLocalPosition(glm::vec3(0.0f, _currentPositionY, -kDistanceBack));
    transform().SetLocalEulerAngles(glm::vec3(0.0f, _currentPositionX, 0.0f));
    if (toolTeethPivot) {
        // The tip eases toward the depth of the jaw it is over; a height of exactly 0 is the lower jaw.
        const float depth = _currentPositionY > 0.0f ? config->topTeethToolDistance : config->botTeethToolDistance;
        // Capped at 1 so that a long frame lands on the target depth and does not overshoot it.
        const float t = std::min(1.0f, engine().time().deltaTime() * kTipDepthSpeed);
        const float z = glm::mix(toolTeethPivot->localPosition().z, depth, t);
        toolTeethPivot->SetLocalPosition(glm::vec3(0.0f, 0.0f, z));
    }
    // Maps -bx to 0, the centre to 0.5 and bx to 1. A bound of 0 reports the centre and avoids a
    // division by zero.
    const float x = bx != 0.0f ? _currentPositionX / (2.0f * bx) + 0.5f : 0.5f;
    const float y = by != 0.0f ? _currentPositionY / (2.0f * by) + 0.5f : 0.5f;
    ToolNormalizedPositionChanged.Raise(x, y);
}
