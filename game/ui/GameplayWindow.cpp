/*
 * Opens and closes the Window on its own object in answer to the static stage events. The window
 * is looked up once in Awake; without one, both handlers do nothing.
 */
#include "game/ui/GameplayWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/StagesController.h"
#include "game/ui/Window.h"

void GameplayWindow::Awake() {
    _targetWindow = gameObject().GetComponent<Window>();
    StagesController::StageStarted.Subscribe(this, &GameplayWindow::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &GameplayWindow::OnStageFinished);
}

void GameplayWindow::OnDestroy() {
    // The events are static and outlive this component, so its handlers must be taken off before
    // it goes.
    StagesController::StageStarted.Unsubscribe(this, &GameplayWindow::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &GameplayWindow::OnStageFinished);
}

void GameplayWindow::OnStageStarted(int, const StageConfig&) {
    if (_targetWindow) _targetWindow->Open();
}

void GameplayWindow::OnStageFinished(int, bool, bool) {
    if (_targetWindow) _targetWindow->Close();
}
