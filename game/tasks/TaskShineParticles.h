#pragma once

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

namespace engine {
class ParticleSystem;
}

// A shine around the task frame while the stage's work is jewellery: golden grills and engravings.
class TaskShineParticles : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

    engine::ParticleSystem* _particleSystem = nullptr;
};
