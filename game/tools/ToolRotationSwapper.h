#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

struct ToolsConfig;
struct ToolsSetConfig;

// Turns a tool to face the side of the mouth and the jaw it works on. Each switch has a dead zone
// around the centre, so the tool does not flip back and forth while it hovers there.
class ToolRotationSwapper : public engine::Component {
public:
    ToothIssueDefinition fixedIssue = ToothIssueDefinition::None;

    const ToolsConfig* GetCurrentConfig() const;
    bool isRight() const { return _isRight; }
    bool isUp() const { return _isUp; }
    const glm::vec3& targetVectorRotation() const { return _targetVectorRotation; }
    const glm::quat& targetRotation() const { return _targetRotation; }

    void OnToolNormalizedPositionChanged(float x, float y);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const ToolsSetConfig* _toolSetConfig = nullptr;
    bool _isRight = true;
    bool _isUp = false;
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _targetVectorRotation{0.0f};
};
