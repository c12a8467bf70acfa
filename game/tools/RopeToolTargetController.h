#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Rigidbody;
}
class Tool;

// The point of a tool where its cable hangs. When the cleaning stage of its tool begins it tells the
// rope and the cable where to attach: its own rigid body, or none when this tool has no cable.
class RopeToolTargetController : public engine::Component {
public:
    static inline engine::StaticEvent<engine::Rigidbody*> RegisterRopeToolTarget{
        "RopeToolTargetController.RegisterRopeToolTarget"};

    bool usingCable = true;

    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Tool* _parentTool = nullptr;
    engine::Rigidbody* _rigidbodyCached = nullptr;
};
