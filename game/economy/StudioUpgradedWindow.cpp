/*
 * Runs the presentation of a new upgrade from opening to claim. OnStudioUpgraded opens the window
 * and, on the first upgrade, sets up the single picture and the video offer; DoubleReward plays
 * the video, and a watched one raises DoubleRewardRequested. A further new upgrade that arrives
 * while _isShowing is set switches to the double view instead of starting over. Closing ends the
 * presentation and raises the claim and the main menu events.
 */
#include "game/economy/StudioUpgradedWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/services/RVUtils.h"
#include "game/ui/CallbackButton.h"
#include "game/ui/Window.h"

void StudioUpgradedWindow::Awake() {
    _window = gameObject().GetComponent<Window>();
    if (_window) _window->Closed.Subscribe(this, &StudioUpgradedWindow::OnClosed);
    if (_doubleRewardButton)
        if (auto* button = _doubleRewardButton->GetComponent<CallbackButton>())
            button->onClick = [this] { DoubleReward(); };
    StudioUpgradesController::StudioUpgraded.Subscribe(this, &StudioUpgradedWindow::OnStudioUpgraded);
}

void StudioUpgradedWindow::OnDestroy() {
    // The count is static and outlives this window: left raised, Presenting would stay true after
    // the window is gone.
    if (_isShowing) --_presenting;
    _isShowing = false;
    if (_window) _window->Closed.Unsubscribe(this, &StudioUpgradedWindow::OnClosed);
    StudioUpgradesController::StudioUpgraded.Unsubscribe(this, &StudioUpgradedWindow::OnStudioUpgraded);
}

namespace {
// Scene references may be unset; this helper and the next skip a null one.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetAlpha(engine::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}
}  // namespace

void StudioUpgradedWindow::OnStudioUpgraded(StudioUpgrade upgrade, bool isNew) {
    if (!isNew) return;  // the replay at launch presents nothing
    if (_window) _window->Open();
    // Raised before _isShowing and the count are set, so listeners must not expect Presenting to
    // be true during a first upgrade's event.
    OnWindowOpened.Raise();
    UpgradeDisplayed.Raise();
    // The first picture is taken from the single image, which still holds it. Returning here
    // leaves the button and label alone and counts the window once, matching the single decrement
    // on closing.
    if (_isShowing) {
        // The second upgrade of a doubled reward: both pictures, side by side.
        if (upgradeImage_multiple1 && upgradeImage_single)
            upgradeImage_multiple1->SetSprite(upgradeImage_single->sprite());
        if (upgradeImage_multiple2) upgradeImage_multiple2->SetSprite(upgrade.upgradeSprite);
        SetAlpha(singleRewardWindow, 0.0f);
        SetAlpha(doubleRewardWindow, 1.0f);
        UpgradeDisplayed.Raise();
        return;
    }
    // Past the last upgrade a video would have nothing to grant: the offer is not made at all.
    const StudioUpgradesController* studio = StudioUpgradesController::Instance();
    const bool another = studio && studio->HasUpgradeLeft();
    bool available = false;
    if (another) {
        available = RVUtils::CanShow();
        StudioUpgradePurchaseLocation.Raise(available);
    }
    // Set on every first upgrade, since the last presentation may have left the button hidden or
    // the label on.
    Show(_doubleRewardButton, available);
    Show(_rewardDoubledLabel, false);
    if (upgradeImage_single) upgradeImage_single->SetSprite(upgrade.upgradeSprite);
    SetAlpha(singleRewardWindow, 1.0f);
    SetAlpha(doubleRewardWindow, 0.0f);
    _isShowing = true;
    ++_presenting;
}

void StudioUpgradedWindow::DoubleReward() {
    Show(_doubleRewardButton, false);
    _video.Show([this](bool watched) { OnVideoResult(watched); });
}

void StudioUpgradedWindow::OnVideoResult(bool watched) {
    // Raised for either outcome, before the result is looked at.
    StudioUpgradePurchaseStarted.Raise();
    if (!watched) {
        // Only while the upgrade is still presented: after the window closed there is nothing to offer.
        Show(_doubleRewardButton, _isShowing);
        return;
    }
    // Shown before the request goes out: if the window has closed and the granted upgrade opens it
    // afresh, OnStudioUpgraded can still hide the label.
    Show(_rewardDoubledLabel, true);
    DoubleRewardRequested.Raise();
    StudioUpgradePurchaseCompleted.Raise();
}

void StudioUpgradedWindow::OnClosed() {
    // The guard keeps the count from going below zero when the window closes without having
    // presented an upgrade.
    if (_isShowing) --_presenting;
    _isShowing = false;
    UpgradeClaimed.Raise();
    OpenMainMenu.Raise();
}
