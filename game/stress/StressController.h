#pragma once

#include "game/core/OneInScene.h"

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

struct StageConfig;
struct StressConfig;

// The client's stress level for one stage. It rises while the tool works, scaled by the stage's
// stress value, holds for a short pause after the work stops and then falls. Reaching the limit loses
// the stage. Some cleaning stages never stress the client.
class StressController : public engine::Component, public OneInScene<StressController> {
public:
    // The level shown, clamped to 0..1: every frame, and 0 at every spawn and stage end.
    static inline engine::StaticEvent<float> LevelChanged{"StressController.LevelChanged"};
    static inline engine::StaticEvent<> LimitReached{"StressController.LimitReached"};
    // Raised right before LimitReached, with the cleaning stage it happened in.
    static inline engine::StaticEvent<ToothIssueDefinition> FailedOnIssue{"StressController.FailedOnIssue"};

    float currentStressLevel() const { return _currentStressLevel; }
    const StressConfig* config() const { return _config; }
    float currentStressMultiplier() const { return _currentStressMultipler; }
    bool isStressing() const { return _isStressing; }
    bool canStress() const { return _canStress; }
    bool deadToothOverriden() const { return _deadToothOverriden; }
    ToothIssueDefinition currentIssue() const { return _currentIssue; }

    // Handlers.
    void OnSpawnStageRequested(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);
    void OnToolWorking(bool working);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    // While a dead tooth is pulled, holding the finger counts as working.
    void OnDeadToothRemovingStarted();
    void OnDeadToothRemoved();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Publish() const;

    const StressConfig* _config = nullptr;
    float _currentStressLevel = 0.0f;
    float _currentStressMultipler = 0.0f;
    float _decreaseWaitTime = 0.0f;
    bool _isStressing = false;
    bool _canStress = false;
    bool _deadToothOverriden = false;
    ToothIssueDefinition _currentIssue = ToothIssueDefinition::None;
};
