#include "game/tools/Tool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/tools/ToolsController.h"
#include "game/tools/ToolsSetConfig.h"

void Tool::Inject(const engine::di::Container& container) { container.Fill(_toolSetConfig); }

const ToolsConfig* Tool::GetCurrentConfig() const {
    return _toolSetConfig ? _toolSetConfig->GetConfigForTool(fixedIssue) : nullptr;
}

void Tool::Awake() {
    // The capsule sits on the tool's own object, so that its contact reports reach this component.
    _collider = gameObject().GetComponentInChildren<engine::CapsuleCollider>(true);
    if (_collider) _collider->SetEnabled(false);
    ToolsController::Activated.Subscribe(this, &Tool::OnActivated);
}

void Tool::OnDestroy() { ToolsController::Activated.Unsubscribe(this, &Tool::OnActivated); }

void Tool::OnActivated(bool activated) {
    if (!_collider) return;
    _collider->SetEnabled(activated);
    if (const ToolsConfig* config = GetCurrentConfig()) _collider->SetRadius(config->workingRadius);
}

void Tool::OnTriggerEnter(engine::Collider&) { OnContact(); }
void Tool::OnTriggerStay(engine::Collider&) { OnContact(); }

void Tool::OnContact() {
    _workingTimer = kWorkingHoldTime;
    if (_working) return;
    _working = true;
    Working.Raise(true);
}

void Tool::Update() {
    // The tool rides on its mover and swapper; whatever nudged it is undone every frame.
    transform().SetLocalPosition(glm::vec3(0.0f));
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!_working) return;

    const float dt = engine().time().deltaTime();
    _workingTimer -= dt;
    if (engine().input().GetMouseButtonUp(0)) {
        _workingTimer = 0.0f;
    } else if (_workingTimer > 0.0f) {
        // The volume widens slowly while the tool works; the next activation shrinks it back.
        const ToolsConfig* config = GetCurrentConfig();
        if (_collider && config) {
            const float target = config->workingRadius * config->workingRadiusGrowAmount;
            const float t = std::min(1.0f, dt * config->workingRadiusGrowSpeed);
            _collider->SetRadius(_collider->radius() + (target - _collider->radius()) * t);
        }
        return;
    }
    StopWorking();
}

// A tool hidden while it works (swapped out at the end of a cleaning stage) stops working at once,
// so that nothing that follows the signal is left believing it still works.
void Tool::OnDisable() {
    if (_working) StopWorking();
}

void Tool::StopWorking() {
    _workingTimer = 0.0f;
    _working = false;
    Working.Raise(false);
}
