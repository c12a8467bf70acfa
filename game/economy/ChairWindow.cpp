/*
 * Runs the offer of one skin from opening to the request for the next stage. The studio's event
 * picks the reward from the stored level and points and opens the window. Pressing the reward
 * button raises an event and waits for the RewardUnlocked answer; declining ends the wait. Both
 * endings go through MoveOn, which lets a single request out per offer.
 */
#include "game/economy/ChairWindow.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/StoredKeys.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/economy/StudioUpgradesConfig.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/services/RVUtils.h"
#include "game/ui/CallbackButton.h"
#include "game/ui/Window.h"

void ChairWindow::Inject(const engine::di::Container& container) {
    container.Fill(skinsConfig);
    container.Fill(_config);
}

void ChairWindow::Awake() {
    _window = gameObject().GetComponent<Window>();
    _animator = gameObject().GetComponent<engine::Animator>();
    // Either button may be missing or lack a CallbackButton; it is then left unwired.
    for (auto [button, action] :
         {std::pair{static_cast<engine::Button*>(_rewardButton), &ChairWindow::OnRewardButtonClicked},
          std::pair{declineButton, &ChairWindow::OnDeclined}})
        if (auto* callback = button ? button->gameObject().GetComponent<CallbackButton>() : nullptr)
            callback->onClick = [this, action] { (this->*action)(); };
    StudioUpgradesController::OpenSkinWindow.Subscribe(this, &ChairWindow::OnOpenSkinWindow);
    SkinsController::RewardUnlocked.Subscribe(this, &ChairWindow::OnRewardUnlocked);
}

void ChairWindow::OnDestroy() {
    StudioUpgradesController::OpenSkinWindow.Unsubscribe(this, &ChairWindow::OnOpenSkinWindow);
    SkinsController::RewardUnlocked.Unsubscribe(this, &ChairWindow::OnRewardUnlocked);
}

void ChairWindow::Show(engine::GameObject* object, bool shown) const {
    if (object) object->SetActive(shown);
}

void ChairWindow::OnOpenSkinWindow() {
    // Without a video to show the offer is not made: the game goes on to the next stage.
    if (!RVUtils::CanShow()) {
        RequestNextStage.Raise();
        return;
    }
    index = -1;
    _movedOn = false;
    _waitingForVideo = false;
    // Undoes what a won tooth or gem left behind: the offer text and both buttons hidden, the
    // claim control showing.
    Show(offerText, true);
    Show(claimButton, false);
    if (_rewardButton) Show(&_rewardButton->gameObject(), true);
    if (declineButton) Show(&declineButton->gameObject(), true);

    // The stored values: the studio has written them before it asked for this window.
    const engine::PrefsStore* store = engine().service<engine::PrefsStore>();
    const int level = store ? StoredKeys::Read(*store, StoredKeys::UpgradeLevel) : 0;
    const int points = store ? StoredKeys::Read(*store, StoredKeys::UpgradePoints) : 0;
    const StudioUpgrade* upgrade = _config ? _config->At(level) : nullptr;
    // Finds the reward whose Level equals the points: with Levels 2 and 5, 5 points give index 1
    // and 3 points leave it at -1. The last match wins.
    if (upgrade)
        for (std::size_t i = 0; i < upgrade->levelRewards.size(); ++i)
            if (upgrade->levelRewards[i].Level == points) index = static_cast<int>(i);
    if (index < 0) {
        // Nothing to give at these points (the opener promises there is): on to the next stage.
        RequestNextStage.Raise();
        return;
    }
    const LevelReward& reward = upgrade->levelRewards[static_cast<std::size_t>(index)];
    _skin = reward.type;
    _id = reward.id;
    if (_chairImg && skinsConfig) _chairImg->SetSprite(skinsConfig->GetWidgetSpriteForSkin(_skin, _id));
    if (_rewardButton) _rewardButton->SetInteractable(true);
    if (_window) _window->OpenInstantly();
    if (_animator) _animator->SetInteger("state", 1);
}

void ChairWindow::OnRewardButtonClicked() {
    // Set before the event is raised, so an answer that arrives during the raise is still taken as
    // this offer's.
    _waitingForVideo = true;
    RewardButtonPressed.Raise(_skin, _id);
}

void ChairWindow::MoveOn() {
    // A player may decline after the video's answer has already moved the game on; the flag keeps
    // a second stage from being requested.
    if (_movedOn) return;
    _movedOn = true;
    RequestNextStage.Raise();
}

void ChairWindow::OnRewardUnlocked(bool watched) {
    if (!_waitingForVideo) return;  // another offer's video
    _waitingForVideo = false;
    if (watched && _skin != SkinType::Chair) {
        // The new tooth or gem stays on show; the claim control closes the window.
        if (_rewardButton) Show(&_rewardButton->gameObject(), false);
        if (declineButton) Show(&declineButton->gameObject(), false);
        Show(claimButton, true);
        Show(offerText, false);
        // The next stage is requested while the window is still open, so claiming later only has
        // to close it.
        MoveOn();
        return;
    }
    // Reached by a won chair and by any video that was not watched through.
    MoveOn();
    if (_window) _window->Close();
}

void ChairWindow::OnDeclined() {
    // An answer that comes after the refusal is then ignored by OnRewardUnlocked.
    _waitingForVideo = false;
    MoveOn();
    if (_window) _window->Close();
}
