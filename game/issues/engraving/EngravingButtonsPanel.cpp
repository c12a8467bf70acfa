/*
 * Fades a panel in for the engravings stage and out for the others. Input switches at once with
 * the stage change, while Update brings the alpha after it over the following frames.
 */
#include "game/issues/engraving/EngravingButtonsPanel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/TeethController.h"

void EngravingButtonsPanel::Awake() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
    // _showing is still false here, so the invisible panel takes no clicks before the first stage
    // change.
    ApplyInput();
    TeethController::CleaningStageChanged.Subscribe(this, &EngravingButtonsPanel::OnCleaningStageChanged);
}

void EngravingButtonsPanel::OnDestroy() {
    TeethController::CleaningStageChanged.Unsubscribe(this, &EngravingButtonsPanel::OnCleaningStageChanged);
}

void EngravingButtonsPanel::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    _showing = current == ToothIssueDefinition::Engravings;
    ApplyInput();
}

void EngravingButtonsPanel::ApplyInput() {
    if (!_canvasGroup) return;
    _canvasGroup->SetInteractable(_showing);
    _canvasGroup->SetBlocksRaycasts(_showing);
}

void EngravingButtonsPanel::Update() {
    if (!_canvasGroup) return;
    const float goal = _showing ? 1.0f : 0.0f;
    const float t = std::min(1.0f, engine().time().deltaTime() * kFadeSpeed);
    // Each step is a share of the difference left: fading in with 0.1 s frames, alpha goes 0, 0.3,
    // 0.51.
    _canvasGroup->SetAlpha(_canvasGroup->alpha() + (goal - _canvasGroup->alpha()) * t);
}
