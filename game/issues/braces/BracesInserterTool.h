#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class Transform;
}  // namespace engine
struct BracesConfig;
class ToolMover;

// The braces inserter's reload: after each placed bracket the inserter model swings out and back
// (right and toward the viewer), the player cannot steer it meanwhile and its tip cannot touch
// anything; from the far point on it carries a new bracket. Sits on the inserter, below its mover.
class BracesInserterTool : public engine::Component {
public:
    // Authored.
    engine::GameObject* attachementBaseObject = nullptr;  // the bracket held at the tip
    engine::Transform* toolTransform = nullptr;           // the model that swings
    engine::CapsuleCollider* workingCollider = nullptr;   // the working tip

    // Handler.
    void OnBracesAttached();
    void OnToolActivated(bool activated);

    bool swapping() const { return _swapping; }
    float swapAnimationTimer() const { return _swapAnimationTimer; }
    const glm::vec3& startingPosition() const { return _startingPosition; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    const BracesConfig& config() const;

    const BracesConfig* _config = nullptr;
    glm::vec3 _startingPosition{0.0f};
    ToolMover* _parentToolMover = nullptr;
    float _swapAnimationTimer = 0.0f;
    bool _swapping = false;
    bool _toolActivated = false;
};
