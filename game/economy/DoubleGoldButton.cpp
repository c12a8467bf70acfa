/*
 * Runs the result screen's video offer. A spawn request picks the button's sprite, the end of the
 * stage decides whether the button shows, a click starts the video, and the video's result either
 * re-arms the button or hides it and asks for the gold. The gold itself is counted by whoever
 * listens to MultiplyGoldRequested.
 */
#include "game/economy/DoubleGoldButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/services/RVUtils.h"

void DoubleGoldButton::Awake() {
    // This override replaces the base method, so the base part has to be called by hand, as in
    // OnDestroy.
    ScreenButton::Awake();
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!_buttonImage) _buttonImage = gameObject().GetComponent<engine::Image>();
    SetShown(false);
    StagesController::RequestStageSpawn.Subscribe(this, &DoubleGoldButton::OnSpawnStageRequested);
    StagesController::StageFinished.Subscribe(this, &DoubleGoldButton::OnStageFinished);
}

void DoubleGoldButton::OnDestroy() {
    ScreenButton::OnDestroy();
    StagesController::RequestStageSpawn.Unsubscribe(this, &DoubleGoldButton::OnSpawnStageRequested);
    StagesController::StageFinished.Unsubscribe(this, &DoubleGoldButton::OnStageFinished);
}

bool DoubleGoldButton::offered() const { return _canvasGroup && _canvasGroup->alpha() > 0.0f; }

void DoubleGoldButton::SetShown(bool shown) {
    if (!_canvasGroup) return;
    // Hiding works through the canvas group, so the object keeps its subscriptions, and a hidden
    // button neither reacts nor blocks what lies under it.
    _canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(shown);
    _canvasGroup->SetBlocksRaycasts(shown);
}

void DoubleGoldButton::OnSpawnStageRequested(int, const StageConfig& config) {
    if (_buttonImage) _buttonImage->SetSprite(config.bonusLevel ? bonusSprite : defaultSprite);
}

// Whether a video can play is asked when the stage ends, not when the screen shows 3 s later.
void DoubleGoldButton::OnStageFinished(int, bool success, bool) {
    if (!success) {
        SetShown(false);
        return;
    }
    const bool available = RVUtils::CanShow();
    SetShown(available);
    // The last click may have left the button disabled, since a watched video does not enable it
    // again.
    if (_button) _button->SetInteractable(true);
    DoubleGoldPurchaseLocation.Raise(available);
}

void DoubleGoldButton::OnClicked() {
    // Disabled until the result arrives, so a second tap can't ask for another video.
    if (_button) _button->SetInteractable(false);
    _video.Show([this](bool watched) { OnVideoResult(watched); });
}

void DoubleGoldButton::OnVideoResult(bool watched) {
    DoubleGoldPurchaseStarted.Raise();
    if (!watched) {
        if (_button) _button->SetInteractable(true);
        return;
    }
    SetShown(false);
    MultiplyGoldRequested.Raise();
}
