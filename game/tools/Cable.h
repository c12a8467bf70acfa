#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// The simple cable: its end `ControllSegment` follows the current tool's cable point after every other
// per-frame update. The cable's object is shown while a tool with a cable is in use.
class Cable : public engine::Component {
public:
    engine::Transform* ControllSegment = nullptr;

    void OnRegisterRopeToolTarget(engine::Rigidbody* target);
    void OnStageFinished(int stage, bool success, bool skipped);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Rigidbody* _toolTarget = nullptr;
    engine::Transform* _toolTargetTransform = nullptr;
};
