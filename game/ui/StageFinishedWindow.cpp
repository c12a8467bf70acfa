/*
 * Ties the result window to the stage flow: a stage end opens it after a delay and a spawn request
 * closes it. The window's own Opened event is passed on as BecameActive, which after a delayed
 * opening comes at full opacity.
 */
#include "game/ui/StageFinishedWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/StagesController.h"
#include "game/ui/Window.h"

void StageFinishedWindow::Awake() {
    _targetWindow = gameObject().GetComponent<Window>();
    if (_targetWindow) _targetWindow->Opened.Subscribe(this, &StageFinishedWindow::OnOpened);
    StagesController::StageFinished.Subscribe(this, &StageFinishedWindow::OnStageFinished);
    StagesController::RequestStageSpawn.Subscribe(this, &StageFinishedWindow::OnStageSpawn);
}

void StageFinishedWindow::OnDestroy() {
    if (_targetWindow) _targetWindow->Opened.Unsubscribe(this, &StageFinishedWindow::OnOpened);
    StagesController::StageFinished.Unsubscribe(this, &StageFinishedWindow::OnStageFinished);
    StagesController::RequestStageSpawn.Unsubscribe(this, &StageFinishedWindow::OnStageSpawn);
}

void StageFinishedWindow::OnOpened() { BecameActive.Raise(); }

void StageFinishedWindow::OnStageFinished(int, bool, bool) {
    // The window's timer starts at -3 × 3 = -9 and grows by 3 per second, so the fade begins after
    // 3 s.
    if (_targetWindow) _targetWindow->Open(kOpenDelay);
}

void StageFinishedWindow::OnStageSpawn(int, const StageConfig&) {
    if (_firstLaunch) {
        _firstLaunch = false;
        return;
    }
    if (_targetWindow) _targetWindow->Close();
}
