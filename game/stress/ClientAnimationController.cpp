/*
 * Turns stage and stress events into Animator triggers. A figure answers one kind of event only:
 * the stage handlers return early for the stress-meter figure, and the stress handler returns
 * early for the others. The handlers only set triggers and the "Stress" float; whatever reads the
 * Animator decides how the mood looks.
 */
#include "game/stress/ClientAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Animator.h"
#include "game/core/StagesController.h"
#include "game/stress/StressConfig.h"
#include "game/stress/StressController.h"

void ClientAnimationController::Inject(const engine::di::Container& c) { c.Fill(_stressConfig); }

void ClientAnimationController::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
    // Every parameter exists from the start, as in an animator's design, so that setting one during
    // play makes no room for it.
    if (_animator) {
        for (const char* trigger : {"Sad", "Out", "Happy", "Stress_Happy", "Stress_Sad"})
            _animator->ResetTrigger(trigger);
        _animator->SetFloat("Stress", 0.0f);
    }
    StagesController::RequestStageSpawn.Subscribe(this, &ClientAnimationController::OnStageSpawnRequested);
    StagesController::StageFinished.Subscribe(this, &ClientAnimationController::OnStageFinished);
    StressController::LevelChanged.Subscribe(this, &ClientAnimationController::OnStressLevelChanged);
}

void ClientAnimationController::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &ClientAnimationController::OnStageSpawnRequested);
    StagesController::StageFinished.Unsubscribe(this, &ClientAnimationController::OnStageFinished);
    StressController::LevelChanged.Unsubscribe(this, &ClientAnimationController::OnStressLevelChanged);
}

// Without an Animator on the object the moods are silently skipped.
void ClientAnimationController::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}

// Starts the meter figure in its happy mood, which matches _isStressing being false at the start.
void ClientAnimationController::SetAsStressMeter(bool value) {
    _isStressMeter = value;
    if (value) Trigger("Stress_Happy");
}

void ClientAnimationController::OnStageSpawnRequested(int, const StageConfig&) {
    if (_isStressMeter) return;
    Trigger(_isInMainMenu ? "Sad" : "Out");
}

// The mood waits in a routine, so a stage result does not change the figure at once.
void ClientAnimationController::OnStageFinished(int, bool success, bool) {
    if (_isStressMeter) return;
    StartRoutine(TriggerLater(success));
}

engine::Routine ClientAnimationController::TriggerLater(bool happy) {
    co_await engine::WaitSeconds(kResultMoodDelay);
    Trigger(happy ? "Happy" : "Sad");
}

void ClientAnimationController::OnStressLevelChanged(float level) {
    if (!_isStressMeter || !_stressConfig) return;
    if (_animator) _animator->SetFloat("Stress", level);
    // Two thresholds and the flag keep the mood from flickering. With sad at 0.7 and happy at 0.4,
    // a climb to 0.7 triggers "Stress_Sad" once, a drop to 0.5 changes nothing, and only 0.4 or
    // less triggers "Stress_Happy". The float above is still updated on each change.
    if (level >= _stressConfig->sadClientAnimationStressValue && !_isStressing) {
        _isStressing = true;
        Trigger("Stress_Sad");
    } else if (level <= _stressConfig->happyClientAnimationStressValue && _isStressing) {
        _isStressing = false;
        Trigger("Stress_Happy");
    }
}
