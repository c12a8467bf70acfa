#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine
struct DeadToothConfig;
class TemplateLibrary;
class Tooth;

// A dead tooth (the issue Decay): pulled out and replaced. In its cleaning stage it wobbles to show it
// can be taken; the tool's first touch grips it with the extractor (the tool itself stops following the
// finger), and from then on the finger's travel, in any direction, pulls it out. Fully out, it swings
// away and back, coming back as a healthy tooth in the player's tooth skin, and the finger's travel
// pushes that one in, which fixes the issue.
//
// Progress runs 0 to 0.5 while pulling and 0.5 to 1 while pushing. After a skip or at the stress limit
// a gripped tooth finishes by itself: every frame counts as a tenth of the screen width of travel and
// the swap runs twice as fast. A tooth never gripped is left as it is.
//
// The component's own transform is the moving tooth, resting at local position zero; its trigger volume
// is the touch area and the first mesh renderer below it is the tooth model whose material is swapped.
class DeadTooth : public engine::Component {
public:
    static inline engine::StaticEvent<> Removed{"DeadTooth.Removed"};
    static inline engine::StaticEvent<> Pulled{"DeadTooth.Pulled"};
    static inline engine::StaticEvent<> RemovingStarted{"DeadTooth.RemovingStarted"};
    static inline engine::StaticEvent<float> ProgressChanged{"DeadTooth.ProgressChanged"};

    static constexpr float kSkippedDragDelta = 0.1f;  // share of the screen width per frame once skipped

    // Authored: the extractor shown on the tooth while it is pulled; hidden when the tooth is created.
    engine::GameObject* extractorView = nullptr;
    // How far the tooth swings out of the mouth (local -Z) at the middle of the swap, local units.
    void SetAnimationAmount(float amount) { _animationAmount = amount; }

    // Handlers.
    void OnToothReadyToClean(Tooth* tooth, ToothIssueDefinition issue);
    void OnSkipLevelRequested();
    void OnStressLimitReached();

    Tooth* parentTooth() const { return _parentTooth; }
    engine::MeshRenderer* toothRenderer() const { return _renderer; }
    bool canBeCleaned() const { return _canBeCleaned; }
    bool removingStarted() const { return _removingStarted; }
    bool isPulled() const { return _isPulled; }
    bool isReplaced() const { return _isReplaced; }
    bool isFixed() const { return _isFixed; }
    bool isSkipped() const { return _isSkipped; }
    float pullingProgress() const { return _pullingProgress; }
    float animationProgress() const { return _animationProgress; }
    float totalProgress() const { return _totalProgress; }
    float animationAmount() const { return _animationAmount; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    const DeadToothConfig& config() const;
    void Extract();
    void ReadPointer();
    void ApplyPose();
    void ApplyHealthyMaterial();
    void RaiseProgress(float total);

    const DeadToothConfig* _config = nullptr;
    const TemplateLibrary* _templates = nullptr;  // turns the skin's material name into the material
    Tooth* _parentTooth = nullptr;
    engine::Transform* _transformCached = nullptr;
    engine::MeshRenderer* _renderer = nullptr;
    engine::Collider* _touchArea = nullptr;
    bool _isFixed = false;
    bool _isReplaced = false;
    bool _isPulled = false;
    bool _canBeCleaned = false;
    float _pullingProgress = 0.0f;
    float _animationProgress = 0.0f;
    float _animationAmount = 5.0f;
    bool _removingStarted = false;
    glm::vec3 _previousMousePosition{0.0f};
    bool _hasMousePosition = false;
    float _dragDelta = 0.0f;
    float _totalProgress = 0.0f;
    bool _isSkipped = false;
};
