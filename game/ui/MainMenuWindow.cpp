/*
 * Opens the menu's window when a stage spawn is requested and closes it when the stage starts,
 * telling listeners through OnWindowShow each time.
 */
#include "game/ui/MainMenuWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/StagesController.h"
#include "game/ui/Window.h"

void MainMenuWindow::Awake() {
    _targetWindow = gameObject().GetComponent<Window>();
    StagesController::RequestStageSpawn.Subscribe(this, &MainMenuWindow::OnStageSpawn);
    StagesController::StageStarted.Subscribe(this, &MainMenuWindow::OnStageStarted);
}

void MainMenuWindow::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &MainMenuWindow::OnStageSpawn);
    StagesController::StageStarted.Unsubscribe(this, &MainMenuWindow::OnStageStarted);
}

void MainMenuWindow::OnStageSpawn(int, const StageConfig&) {
    if (_targetWindow) _targetWindow->Open();
    // Raised outside the null check, so listeners follow the stage flow even when the object has
    // no Window.
    OnWindowShow.Raise(true);
}

void MainMenuWindow::OnStageStarted(int, const StageConfig&) {
    if (_targetWindow) _targetWindow->Close();
    OnWindowShow.Raise(false);
}
