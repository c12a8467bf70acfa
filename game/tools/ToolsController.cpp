#include "game/tools/ToolsController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StagesController.h"
#include "game/core/StoredKeys.h"
#include "game/core/TeethController.h"
#include "game/tools/ToolMover.h"
#include "game/tools/ToolsConfig.h"

void ToolsController::Awake() {
    Register(this);
    // Only the first finger counts anywhere in the game.
    engine().input().SetMultiTouchEnabled(false);
    StagesController::RequestStageSpawn.Subscribe(this, &ToolsController::OnSpawnStageRequested);
    StagesController::StageFinished.Subscribe(this, &ToolsController::OnStageFinished);
    TeethController::CleaningStageChanged.Subscribe(this, &ToolsController::OnCleaningStageChanged);
    for (engine::GameObject* tool : toolObjects) {
        if (!tool) continue;
        tool->SetActive(false);
        if (auto* mover = tool->GetComponent<ToolMover>()) _toolMovers.push_back(mover);
    }
}

void ToolsController::OnDestroy() {
    Unregister(this);
    StagesController::RequestStageSpawn.Unsubscribe(this, &ToolsController::OnSpawnStageRequested);
    StagesController::StageFinished.Unsubscribe(this, &ToolsController::OnStageFinished);
    TeethController::CleaningStageChanged.Unsubscribe(this, &ToolsController::OnCleaningStageChanged);
}

ToolMover* ToolsController::MoverOf(ToothIssueDefinition kind) const {
    for (ToolMover* mover : _toolMovers)
        if (mover->fixedIssue == kind) return mover;
    return nullptr;
}

void ToolsController::LockAllTools() {
    for (ToolMover* mover : _toolMovers) mover->LockMovement();
}

// Every tool starts a stage centred and locked, until the first swap ends.
void ToolsController::OnSpawnStageRequested(int, const StageConfig&) {
    _savedPosition = glm::vec2(0.0f);
    for (ToolMover* mover : _toolMovers) {
        mover->UnlockMovement(0.0f, 0.0f);
        mover->LockMovement();
    }
}

void ToolsController::OnStageFinished(int, bool, bool) { LockAllTools(); }

void ToolsController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    if (_currentToolObject) {
        // The next tool comes in where the outgoing one was, so the player's aim carries over.
        const engine::Transform& shown = _currentToolObject->transform();
        for (engine::GameObject* tool : toolObjects) {
            if (!tool) continue;
            tool->transform().SetLocalPosition(shown.localPosition());
            tool->transform().SetLocalRotation(shown.localRotation());
        }
        if (ToolMover* outgoing = MoverOf(_currentTool)) _savedPosition = outgoing->GetCurrentLogicPosition();
    }
    _currentTool = current;
    _isSwaping = true;
    _swapTimer = 1.0f;
    LockAllTools();

    const auto index = static_cast<std::size_t>(current);
    _currentToolObject = index < toolObjects.size() ? toolObjects[index] : nullptr;
    // A kind without a tool has no settings, so it cannot be activated.
    ToolMover* mover = current == ToothIssueDefinition::None ? nullptr : MoverOf(current);
    _currentToolConfig = mover ? mover->GetCurrentConfig() : nullptr;
    // A finger that stays down keeps the new tool activated: _isToolActivated is left as it is.
    _activationTimer = 0.0f;
    ActivationProgressChanged.Raise(0.0f);
}

void ToolsController::Update() {
    HandleToolActivation();
    if (_isSwaping) HandleSwap();
}

void ToolsController::HandleToolActivation() {
    if (!_currentToolConfig) {
        // No tool to activate (after the last cleaning stage, or a kind without one): an activation left
        // from the outgoing tool ends here, whatever the finger does, or the end of the swap would raise
        // it again with nobody touching the screen.
        SetActivated(false);
        return;
    }
    const float activationTime = _currentToolConfig->toolActivationTime;
    const engine::PrefsStore* prefs = engine().service<engine::PrefsStore>();
    const bool showCircle = prefs && StoredKeys::Read(*prefs, StoredKeys::ShowActivationCircle) != 0;

    if (!engine().input().GetMouseButton(0)) {
        _activationTimer = 0.0f;
        if (activationTime != 0.0f) ActivationProgressChanged.Raise(0.0f);
    } else if (activationTime != 0.0f && showCircle) {
        _activationTimer = std::clamp(_activationTimer + engine().time().deltaTime() / activationTime, 0.0f, 1.0f);
        ActivationProgressChanged.Raise(_activationTimer);
    } else {
        // The usual case: the tool activates in the frame the finger goes down.
        _activationTimer = 1.0f;
    }

    SetActivated(_activationTimer == 1.0f);
}

void ToolsController::SetActivated(bool activated) {
    if (_isToolActivated == activated) return;
    _isToolActivated = activated;
    Activated.Raise(activated);
}

void ToolsController::HandleSwap() {
    _swapTimer = std::clamp(_swapTimer - engine().time().deltaTime() * kSwapSpeed, 0.0f, 1.0f);
    // Out and back along a diagonal, furthest at the halfway point, where the visible tool changes.
    const float out = std::sin(std::numbers::pi_v<float> * _swapTimer) * kSwapDistance;
    transform().SetLocalPosition(glm::vec3(out, 0.0f, -out));
    if (_swapTimer <= 0.5f) {
        for (std::size_t i = 0; i < toolObjects.size(); ++i)
            if (toolObjects[i]) toolObjects[i]->SetActive(i == static_cast<std::size_t>(_currentTool));
    }
    if (_swapTimer > 0.0f) return;

    _isSwaping = false;
    for (ToolMover* mover : _toolMovers) mover->UnlockMovement(_savedPosition.x, _savedPosition.y);
    if (_isToolActivated) Activated.Raise(true);
}
