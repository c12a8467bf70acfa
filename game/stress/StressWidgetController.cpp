/*
 * Shrinks the panel to nothing when a stage is requested, then grows it to full size once the
 * stage has started and a delay has run out. Update does nothing between those two events.
 */
#include "game/stress/StressWidgetController.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"

void StressWidgetController::Awake() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    StagesController::RequestStageSpawn.Subscribe(this, &StressWidgetController::OnSpawnStageRequested);
    StagesController::StageStarted.Subscribe(this, &StressWidgetController::OnStageStarted);
}

void StressWidgetController::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &StressWidgetController::OnSpawnStageRequested);
    StagesController::StageStarted.Unsubscribe(this, &StressWidgetController::OnStageStarted);
}

void StressWidgetController::OnSpawnStageRequested(int, const StageConfig& config) {
    // The alpha hides the panel on a stage without stress, since its scale still grows there as on
    // the others.
    if (_canvasGroup) _canvasGroup->SetAlpha(config.stress == 0.0f ? 0.0f : 1.0f);
    transform().SetLocalScale(glm::vec3(0.0f));
    _scaleDelayTimer = kScaleDelayTime;
    _canShow = false;
}

void StressWidgetController::OnStageStarted(int, const StageConfig&) { _canShow = true; }

void StressWidgetController::Update() {
    if (!_canShow) return;
    const float dt = engine().time().deltaTime();
    _scaleDelayTimer -= dt;
    if (_scaleDelayTimer > 0.0f) return;
    // Each frame closes a share of the remaining distance, about 8% at 60 frames per second, so
    // growth slows towards the end. The cap stops overshoot in frames longer than 0.2 seconds.
    const float t = std::min(1.0f, dt * kScaleSpeed);
    transform().SetLocalScale(glm::mix(transform().localScale(), glm::vec3(1.0f), t));
}
