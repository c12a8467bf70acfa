#pragma once

#include "game/core/OneInScene.h"

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

struct StageConfig;
struct ToolsConfig;
class ToolMover;
namespace engine {
class GameObject;
}

// Shows the tool of the current cleaning stage, swapping tools with a short out-and-back movement of
// the rig, and activates it while the finger is down (after a hold, when the activation circle is
// switched on). Lives on the tool rig, whose local position it moves during a swap.
class ToolsController : public engine::Component, public OneInScene<ToolsController> {
public:
    static inline engine::StaticEvent<bool> Activated{"ToolsController.Activated"};
    static inline engine::StaticEvent<float> ActivationProgressChanged{"ToolsController.ActivationProgressChanged"};

    static constexpr float kSwapSpeed = 2.0f;     // swap progress per second: a swap lasts 0.5 s
    static constexpr float kSwapDistance = 3.0f;  // how far the rig moves out during a swap

    // The tool object of each kind, indexed by ToothIssueDefinition value; entry 0 (None) holds none.
    // Set before the controller wakes; each object carries a ToolMover.
    std::vector<engine::GameObject*> toolObjects;

    void LockAllTools();

    // Handlers, public so the screens and tests can take the same paths the events take.
    void OnSpawnStageRequested(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

    ToothIssueDefinition currentTool() const { return _currentTool; }
    engine::GameObject* currentToolObject() const { return _currentToolObject; }
    const ToolsConfig* currentToolConfig() const { return _currentToolConfig; }
    bool isToolActivated() const { return _isToolActivated; }
    float activationTimer() const { return _activationTimer; }
    bool isSwaping() const { return _isSwaping; }
    float swapTimer() const { return _swapTimer; }
    glm::vec2 savedPosition() const { return _savedPosition; }
    const std::vector<ToolMover*>& toolMovers() const { return _toolMovers; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleToolActivation();
    // Raises Activated on a change only.
    void SetActivated(bool activated);
    void HandleSwap();
    ToolMover* MoverOf(ToothIssueDefinition kind) const;

    std::vector<ToolMover*> _toolMovers;  // in the order of toolObjects
    const ToolsConfig* _currentToolConfig = nullptr;
    float _activationTimer = 0.0f;
    bool _isToolActivated = false;
    float _swapTimer = 1.0f;
    bool _isSwaping = false;
    ToothIssueDefinition _currentTool = ToothIssueDefinition::None;
    engine::GameObject* _currentToolObject = nullptr;
    glm::vec2 _savedPosition{0.0f};
};
