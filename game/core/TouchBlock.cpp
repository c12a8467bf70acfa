/*
 * Drives the object's CanvasGroup from two static events: a finished stage switches it on, the
 * result window becoming active switches it off.
 */
#include "game/core/TouchBlock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/StagesController.h"
#include "game/ui/StageFinishedWindow.h"

void TouchBlock::Awake() {
    _cg = gameObject().GetComponent<engine::CanvasGroup>();
    Set(false);
    StagesController::StageFinished.Subscribe(this, &TouchBlock::OnStageFinished);
    StageFinishedWindow::BecameActive.Subscribe(this, &TouchBlock::OnResultWindowActive);
}

// The events are static and can outlive this object, so both subscriptions from Awake end here.
void TouchBlock::OnDestroy() {
    StagesController::StageFinished.Unsubscribe(this, &TouchBlock::OnStageFinished);
    StageFinishedWindow::BecameActive.Unsubscribe(this, &TouchBlock::OnResultWindowActive);
}

bool TouchBlock::blocking() const { return _cg && _cg->blocksRaycasts(); }

// The arguments are ignored: a won, lost or skipped stage blocks alike.
void TouchBlock::OnStageFinished(int, bool, bool) { Set(true); }

void TouchBlock::OnResultWindowActive() { Set(false); }

void TouchBlock::Set(bool on) {
    // Without a CanvasGroup both events change nothing and blocking() stays false.
    if (!_cg) return;
    _cg->SetAlpha(on ? 1.0f : 0.0f);
    _cg->SetInteractable(on);
    _cg->SetBlocksRaycasts(on);
}
