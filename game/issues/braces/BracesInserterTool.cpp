#include "game/issues/braces/BracesInserterTool.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/braces/BracesConfig.h"
#include "game/tools/ToolMover.h"
#include "game/tools/ToolsController.h"

namespace {
const BracesConfig kDefaults;
// Right plus back, not normalised: the swing leaves along the diagonal.
constexpr glm::vec3 kSwingDirection{1.0f, 0.0f, -1.0f};
}  // namespace

void BracesInserterTool::Inject(const engine::di::Container& container) { container.Fill(_config); }

const BracesConfig& BracesInserterTool::config() const { return _config ? *_config : kDefaults; }

void BracesInserterTool::Awake() {
    _parentToolMover = gameObject().GetComponentInParent<ToolMover>(true);
    if (toolTransform) _startingPosition = toolTransform->localPosition();
    Braces::Attached.Subscribe(this, &BracesInserterTool::OnBracesAttached);
    ToolsController::Activated.Subscribe(this, &BracesInserterTool::OnToolActivated);
}

void BracesInserterTool::OnDestroy() {
    Braces::Attached.Unsubscribe(this, &BracesInserterTool::OnBracesAttached);
    ToolsController::Activated.Unsubscribe(this, &BracesInserterTool::OnToolActivated);
}

void BracesInserterTool::OnToolActivated(bool activated) { _toolActivated = activated; }

void BracesInserterTool::OnBracesAttached() {
    if (_parentToolMover) _parentToolMover->LockMovement();
    _swapAnimationTimer = 0.0f;
    _swapping = true;
    if (workingCollider) workingCollider->SetEnabled(false);
    if (attachementBaseObject) attachementBaseObject->SetActive(false);
}

void BracesInserterTool::Update() {
    if (!_swapping) return;
    const float dt = engine().time().deltaTime();
    // A swing that would never end (no speed) would keep the inserter locked for good: it is over at once.
    const float speed = config().toolSwapAnimationSpeed;
    _swapAnimationTimer = speed > 0.0f ? std::clamp(_swapAnimationTimer + dt * speed, 0.0f, 1.0f) : 1.0f;
    if (toolTransform)
        toolTransform->SetLocalPosition(_startingPosition + kSwingDirection *
                                                                std::sin(_swapAnimationTimer * glm::pi<float>()) *
                                                                config().toolSwapAnimationDistance);
    if (_swapAnimationTimer >= 0.5f && attachementBaseObject) attachementBaseObject->SetActive(true);
    if (_swapAnimationTimer >= 1.0f) {
        _swapping = false;
        // sin(pi) is not quite 0: the model comes back exactly where it was.
        if (toolTransform) toolTransform->SetLocalPosition(_startingPosition);
        // Only a tool still held gets its tip back: a tip switched on under a lifted finger would rest on
        // the tooth and count as working, stressing the client while nobody plays.
        if (workingCollider) workingCollider->SetEnabled(_toolActivated);
        if (_parentToolMover) _parentToolMover->UnlockMovement();
    }
}

// A finger put down during the swing activates the tool, which switches its volume on again: it stays
// off until the swing is over, so no second bracket goes in meanwhile.
void BracesInserterTool::LateUpdate() {
    if (_swapping && workingCollider) workingCollider->SetEnabled(false);
}
