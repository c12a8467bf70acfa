/*
 * Keeps a stress level that Update moves once per frame and sends out through LevelChanged. The
 * event handlers store inputs for the next Update: whether the tool works, whether the cleaning
 * stage may stress, the stage's multiplier and the dead tooth override. Only stage spawn and stage
 * end change the level outside Update, by setting it to 0. Update settles exemption first, then
 * the override, then rise, hold or fall, and tests the limit last.
 */
#include "game/stress/StressController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/stress/StressConfig.h"
#include "game/tools/Tool.h"

void StressController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void StressController::Awake() {
    Register(this);
    StagesController::RequestStageSpawn.Subscribe(this, &StressController::OnSpawnStageRequested);
    StagesController::StageFinished.Subscribe(this, &StressController::OnStageFinished);
    Tool::Working.Subscribe(this, &StressController::OnToolWorking);
    TeethController::CleaningStageChanged.Subscribe(this, &StressController::OnCleaningStageChanged);
    DeadTooth::RemovingStarted.Subscribe(this, &StressController::OnDeadToothRemovingStarted);
    DeadTooth::Removed.Subscribe(this, &StressController::OnDeadToothRemoved);
}

void StressController::OnDestroy() {
    Unregister(this);
    StagesController::RequestStageSpawn.Unsubscribe(this, &StressController::OnSpawnStageRequested);
    StagesController::StageFinished.Unsubscribe(this, &StressController::OnStageFinished);
    Tool::Working.Unsubscribe(this, &StressController::OnToolWorking);
    TeethController::CleaningStageChanged.Unsubscribe(this, &StressController::OnCleaningStageChanged);
    DeadTooth::RemovingStarted.Unsubscribe(this, &StressController::OnDeadToothRemovingStarted);
    DeadTooth::Removed.Unsubscribe(this, &StressController::OnDeadToothRemoved);
}

void StressController::Publish() const { LevelChanged.Raise(std::clamp(_currentStressLevel, 0.0f, 1.0f)); }

void StressController::OnSpawnStageRequested(int, const StageConfig& config) {
    _currentStressLevel = 0.0f;
    _currentStressMultipler = config.stress;
    Publish();
}

void StressController::OnStageFinished(int, bool, bool) {
    _currentStressLevel = 0.0f;
    Publish();
}

// The value holds until the next report, and Update adds stress in each frame in between.
void StressController::OnToolWorking(bool working) { _isStressing = working; }

void StressController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    _currentIssue = current;
    const bool exempt =
        _config && std::ranges::find(_config->issuesWithNoStress, current) != _config->issuesWithNoStress.end();
    _canStress = current != ToothIssueDefinition::None && !exempt;
}

void StressController::OnDeadToothRemovingStarted() { _deadToothOverriden = true; }
// The held finger counted as work only while the tooth was pulled: from here the tool's own contacts
// tell again (the tool was hidden during the pull, so no report of its own would end that work).
void StressController::OnDeadToothRemoved() {
    _deadToothOverriden = false;
    _isStressing = false;
}

void StressController::Update() {
    if (!_config) return;
    const float dt = engine().time().deltaTime();
    // An exempt stage drains the level at once, with no wait and no limit test: at the default
    // speed of 0.5, a level of 0.5 is gone in one second.
    if (!_canStress) {
        _currentStressLevel = std::max(0.0f, _currentStressLevel - dt * _config->stressDecreaseSpeed);
        Publish();
        return;
    }
    // Replaces the last tool report in each frame of the pull, so letting go of the finger counts
    // as rest.
    if (_deadToothOverriden) _isStressing = engine().input().GetMouseButton(0);

    if (_isStressing) {
        // Refilled in each working frame, so the pause is counted from the last one.
        _decreaseWaitTime = _config->stressDecreseWaitTime;
        // With the default speed of 0.2 and a multiplier of 1, the level goes from 0 to the limit
        // of 1.1 in 5.5 seconds. A multiplier of 0 adds nothing.
        _currentStressLevel += dt * _config->stressIncreaseSpeed * _currentStressMultipler;
    } else if (_decreaseWaitTime > 0.0f) {
        _decreaseWaitTime -= dt;
    } else {
        _currentStressLevel -= dt * _config->stressDecreaseSpeed;
    }
    _currentStressLevel = std::clamp(_currentStressLevel, 0.0f, _config->stressLimit);
    // Published before the limit test, so the widgets show a full meter in the frame the stage fails.
    Publish();
    if (_currentStressLevel >= _config->stressLimit) {
        FailedOnIssue.Raise(_currentIssue);
        LimitReached.Raise();
        // Without this reset the test above would hold again in the next working frame and raise
        // both events a second time.
        _currentStressLevel = 0.0f;
    }
}
