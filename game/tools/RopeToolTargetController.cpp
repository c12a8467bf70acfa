/*
 * Listens for cleaning stage changes and, when the new stage matches the parent tool's issue,
 * raises the rigid body found in Awake as the rope's target.
 */
#include "game/tools/RopeToolTargetController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/TeethController.h"
#include "game/tools/Tool.h"

void RopeToolTargetController::Awake() {
    _parentTool = gameObject().GetComponentInParent<Tool>(true);
    _rigidbodyCached = gameObject().GetComponent<engine::Rigidbody>();
    TeethController::CleaningStageChanged.Subscribe(this, &RopeToolTargetController::OnCleaningStageChanged);
}

void RopeToolTargetController::OnDestroy() {
    TeethController::CleaningStageChanged.Unsubscribe(this, &RopeToolTargetController::OnCleaningStageChanged);
}

void RopeToolTargetController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    // Changes to another tool's stage raise nothing, so they cannot overwrite the target
    // registered by the matching tool.
    if (!_parentTool || current != _parentTool->fixedIssue) return;
    RegisterRopeToolTarget.Raise(usingCable ? _rigidbodyCached : nullptr);
}
