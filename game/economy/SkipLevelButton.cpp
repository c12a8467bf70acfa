#include "game/economy/SkipLevelButton.h"

#include "engine/core/GameObject.h"
#include "game/core/StagesController.h"
#include "game/economy/RewardedVideo.h"
#include "game/services/RVUtils.h"
#include "game/ui/Window.h"

namespace {
// The skip buttons share one video: its answer goes to the class, not to the button that asked.
RewardedVideo& SharedVideo() {
    static RewardedVideo video;
    return video;
}
}  // namespace

void SkipLevelButton::Awake() {
    ScreenButton::Awake();
    _parentWindow = gameObject().GetComponentInParent<Window>(true);
    if (_parentWindow) _parentWindow->Opened.Subscribe(this, &SkipLevelButton::Refresh);
    gameObject().SetActive(false);  // until its window opens with a video to offer
}

void SkipLevelButton::OnDestroy() {
    ScreenButton::OnDestroy();
    if (_parentWindow) _parentWindow->Opened.Unsubscribe(this, &SkipLevelButton::Refresh);
}

void SkipLevelButton::Refresh() {
    const bool available = RVUtils::CanShow();
    gameObject().SetActive(available);
    SkipLevelPurchaseLocation.Raise(available);
}

void SkipLevelButton::OnClicked() {
    gameObject().SetActive(false);
    SharedVideo().Show(&SkipLevelButton::OnVideoResult);
}

void SkipLevelButton::OnVideoResult(bool watched) {
    SkipLevelPurchaseStarted.Raise();
    if (!watched) return;
    // A video that ends once the stage is over has nothing left to skip.
    if (const StagesController* stages = StagesController::Instance(); stages && !stages->stageInProgress()) return;
    SkipLevelRequested.Raise();
    SkipLevelPurchaseCompleted.Raise();
}
