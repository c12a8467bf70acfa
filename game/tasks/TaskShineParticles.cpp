/*
 * Plays or stops the object's particle system at each change of cleaning stage, judging by the new
 * kind alone.
 */
#include "game/tasks/TaskShineParticles.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/TeethController.h"

void TaskShineParticles::Awake() {
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    TeethController::CleaningStageChanged.Subscribe(this, &TaskShineParticles::OnCleaningStageChanged);
}

void TaskShineParticles::OnDestroy() {
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskShineParticles::OnCleaningStageChanged);
}

void TaskShineParticles::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    if (!_particleSystem) return;
    // None takes the other branch, so the shine also ends when no stage follows. Going straight
    // from one jewellery kind to the other calls Play again without a Stop.
    if (current == ToothIssueDefinition::GoldenGrill || current == ToothIssueDefinition::Engravings)
        _particleSystem->Play();
    else
        _particleSystem->Stop();
}
