#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

struct ToolsConfig;
struct ToolsSetConfig;
namespace engine {
class CapsuleCollider;
}

// The working end of one tool. Its trigger capsule is switched on while the tool is activated, and
// any contact makes the tool count as working: that one signal drives stress, tool speed, camera,
// face and effects. The issue mechanics detect the tool through their own contacts with the capsule.
class Tool : public engine::Component {
public:
    // The tool counts as working until this long after its last contact.
    static constexpr float kWorkingHoldTime = 0.1f;

    static inline engine::StaticEvent<bool> Working{"Tool.Working"};

    ToothIssueDefinition fixedIssue = ToothIssueDefinition::None;

    const ToolsConfig* GetCurrentConfig() const;
    bool working() const { return _working; }
    float workingTimer() const { return _workingTimer; }
    engine::CapsuleCollider* collider() const { return _collider; }

    // Handler of ToolsController.Activated; every tool hears it, shown or not.
    void OnActivated(bool activated);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void OnContact();
    void StopWorking();

    const ToolsSetConfig* _toolSetConfig = nullptr;
    engine::CapsuleCollider* _collider = nullptr;
    float _workingTimer = 0.0f;
    bool _working = false;
};
