#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

struct ToolsConfig;
struct CameraConfig;
struct ToolsSetConfig;
namespace engine {
class Renderer;
class Transform;
}  // namespace engine

// Steers one tool by dragging anywhere on the screen. The finger pushes the tool relative to where
// it went down: the drag turns into a yaw across the dental arch (X, degrees) and a height between
// the jaws (Y, above 0 over the upper teeth). The tool glides on after release and scrolls further
// while the finger rests near the left or right screen edge.
class ToolMover : public engine::Component {
public:
    // x and y, each 0 to 1: the position within the tool's bounds.
    static inline engine::StaticEvent<float, float> ToolNormalizedPositionChanged{
        "ToolMover.ToolNormalizedPositionChanged"};

    // The top of the screen is left to the on-screen buttons: a finger there moves nothing.
    static constexpr float kDragAreaHeight = 0.95f;
    static constexpr float kTipDepthSpeed = 5.0f;  // easing rate of the tip toward the jaw's depth
    static constexpr float kDistanceBack = 2.0f;   // the mover sits this far back from the rig

    ToothIssueDefinition fixedIssue = ToothIssueDefinition::None;
    // The tool tip: it carries the targeting mark (a renderer on the tip's own object).
    engine::Transform* toolTeethPivot = nullptr;
    void LockMovement();
    void UnlockMovement();
    void UnlockMovement(float x, float y);
    // Clamps the position to the bounds and applies it to the mover and the tip.
    void RefreshPosition();
    // The logical position: yaw in degrees and height (clamped at the last refresh).
    glm::vec2 GetCurrentLogicPosition() const { return {_currentPositionX, _currentPositionY}; }
    const ToolsConfig* GetCurrentConfig() const;

    bool canMove() const { return _canMove; }
    glm::vec2 dragSpeed() const { return {_currentHorizontalSpeed, _currentVerticalSpeed}; }
    glm::vec2 glideSpeed() const { return {_lastHorizontalSpeed, _lastVerticalSpeed}; }

    // Handlers.
    void OnToolWorking(bool working);
    // A dead tooth being pulled takes the tool tip's place until it is out.
    void OnDeadToothRemovingStarted();
    void OnDeadToothRemoved();
    void OnToolMovementLockRequested(bool lock);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UseSpeeds(bool working);
    void SetTipShown(bool shown);

    const ToolsSetConfig* _toolSetConfig = nullptr;
    // Supplies the edge-scroll zone and speed; without one the defaults apply.
    const CameraConfig* _cameraConfig = nullptr;
    engine::Renderer* _targetRenderer = nullptr;
    bool _canMove = true;
    float _currentPositionX = 0.0f;
    float _currentPositionY = 0.0f;
    glm::vec2 _previousPosition{0.0f};
    float _currentHorizontalSpeed = 0.0f;
    float _currentVerticalSpeed = 0.0f;
    float _lastHorizontalSpeed = 0.0f;
    float _lastVerticalSpeed = 0.0f;
};
