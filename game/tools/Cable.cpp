/*
 * Keeps one end of the cable on the tool's target. Registering a target shows the object, while a
 * null target or the end of a stage hides it. The subscriptions last until OnDestroy, since a new
 * registration is what shows the cable again.
 */
#include "game/tools/Cable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/StagesController.h"
#include "game/tools/RopeToolTargetController.h"

void Cable::Awake() {
    RopeToolTargetController::RegisterRopeToolTarget.Subscribe(this, &Cable::OnRegisterRopeToolTarget);
    StagesController::StageFinished.Subscribe(this, &Cable::OnStageFinished);
}

void Cable::OnDestroy() {
    RopeToolTargetController::RegisterRopeToolTarget.Unsubscribe(this, &Cable::OnRegisterRopeToolTarget);
    StagesController::StageFinished.Unsubscribe(this, &Cable::OnStageFinished);
}

void Cable::OnRegisterRopeToolTarget(engine::Rigidbody* target) {
    _toolTarget = target;
    if (!target) {
        gameObject().SetActive(false);
        return;
    }
    // A null target leaves the old transform in place, which is why LateUpdate tests _toolTarget
    // before it reads this one.
    _toolTargetTransform = &target->transform();
    gameObject().SetActive(true);
    LateUpdate();  // on the tool from the first frame it shows
}

void Cable::LateUpdate() {
    if (_toolTarget && ControllSegment) ControllSegment->SetPosition(_toolTargetTransform->position());
}

void Cable::OnStageFinished(int, bool, bool) { gameObject().SetActive(false); }
