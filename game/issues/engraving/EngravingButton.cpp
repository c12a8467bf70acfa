/*
 * Slides a button between a hidden and a shown x position. The event handlers only flip
 * _isShowing; Update does the moving, so a change of direction midway continues from wherever the
 * button is.
 */
#include "game/issues/engraving/EngravingButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StagesController.h"
#include "game/issues/engraving/EngravingToolRaycaster.h"

void EngravingButton::Awake() {
    ScreenButton::Awake();
    _transformCached = gameObject().GetComponent<engine::RectTransform>();
    if (_transformCached) _transformCached->SetAnchoredPosition({_hidingPosition, 0.0f});
    StagesController::RequestStageSpawn.Subscribe(this, &EngravingButton::OnSpawnStageRequested);
    EngravingToolRaycaster::GemPlaced.Subscribe(this, &EngravingButton::OnGemPlaced);
}

void EngravingButton::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &EngravingButton::OnSpawnStageRequested);
    EngravingToolRaycaster::GemPlaced.Unsubscribe(this, &EngravingButton::OnGemPlaced);
    ScreenButton::OnDestroy();
}

void EngravingButton::OnSpawnStageRequested(int, const StageConfig&) { _isShowing = false; }

void EngravingButton::OnGemPlaced(engine::Transform*) { _isShowing = true; }

void EngravingButton::Update() {
    if (!_transformCached) return;
    // Capped at 1 so a long frame lands on the goal instead of overshooting: at speed 3 a 0.1 s
    // frame covers 30% of the way left, a 0.5 s frame all of it.
    const float t = std::min(1.0f, engine().time().deltaTime() * kSlideSpeed);
    const glm::vec2 goal(_isShowing ? _showingPosition : _hidingPosition, 0.0f);
    _transformCached->SetAnchoredPosition(glm::mix(_transformCached->anchoredPosition(), goal, t));
}
