/*
 * Raises one of two static events on a click, depending on rewardStart. Opening the parent window
 * restarts a countdown that Update runs down and ButtonClicked tests before passing the click to
 * OnClicked. The end of a stage separately sets the label's text.
 */
#include "game/ui/ContinueButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StagesController.h"
#include "game/ui/ScreenTrace.h"
#include "game/ui/Window.h"

void ContinueButton::Awake() {
    // This override replaces the base version, so the base setup has to be called by hand;
    // OnDestroy does the same.
    ScreenButton::Awake();
    _parentWindow = gameObject().GetComponentInParent<Window>(true);
    _label = gameObject().GetComponentInChildren<engine::TextLabel>(true);
    if (_parentWindow) _parentWindow->Opened.Subscribe(this, &ContinueButton::OnParentWindowOpened);
    StagesController::StageFinished.Subscribe(this, &ContinueButton::OnStageFinished);
}

void ContinueButton::OnDestroy() {
    ScreenButton::OnDestroy();
    if (_parentWindow) _parentWindow->Opened.Unsubscribe(this, &ContinueButton::OnParentWindowOpened);
    StagesController::StageFinished.Unsubscribe(this, &ContinueButton::OnStageFinished);
}

// The timer keeps falling below zero, which is harmless because only its sign is tested.
void ContinueButton::Update() { _interactiveTimer -= engine().time().deltaTime(); }

void ContinueButton::OnParentWindowOpened() { _interactiveTimer = 1.0f; }

void ContinueButton::OnStageFinished(int, bool success, bool) {
    if (!_label || gameObject().name() == kLaterButtonName) return;
    ScreenTrace::SetText(*_label, success ? "Next level" : "Try again");
}

void ContinueButton::OnClicked() {
    if (rewardStart)
        ShowRewardWindow.Raise();
    else
        RequestNextStage.Raise();
}

void ContinueButton::ButtonClicked() {
    // A click 0.4 s after the window opened finds about 0.6 left and is dropped.
    if (_interactiveTimer > 0.0f) return;
    OnClicked();
}
