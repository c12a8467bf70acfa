/*
 * Plays the gift sequence of a studio upgrade. OpenGiftWindow sets the picture and opens the
 * window; closing the window starts a timed opening animation; GiftWindowClosed is raised only
 * when that has finished. The animator's "state" integer follows these steps as 1, 2 and back to
 * 0.
 */
#include "game/economy/GiftWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/StoredKeys.h"
#include "game/economy/StudioUpgradesConfig.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/ui/Window.h"

void GiftWindow::Inject(const engine::di::Container& container) { container.Fill(_config); }

void GiftWindow::Start() {
    _window = gameObject().GetComponent<Window>();
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (_window) _window->Closed.Subscribe(this, &GiftWindow::OnClosed);
    StudioUpgradesController::OpenGiftWindow.Subscribe(this, &GiftWindow::OnOpenGiftWindow);
}

void GiftWindow::OnDestroy() {
    if (_window) _window->Closed.Unsubscribe(this, &GiftWindow::OnClosed);
    StudioUpgradesController::OpenGiftWindow.Unsubscribe(this, &GiftWindow::OnOpenGiftWindow);
}

// The stored level is still the one before this gift: the upgrade shown is the one being given.
void GiftWindow::OnOpenGiftWindow() {
    const engine::PrefsStore* store = engine().service<engine::PrefsStore>();
    // Level 0 stands in when there is no store.
    const int level = store ? StoredKeys::Read(*store, StoredKeys::UpgradeLevel) : 0;
    const StudioUpgrade* upgrade = _config ? _config->At(level) : nullptr;
    // When the config has no upgrade or sprite for this level, the image keeps its previous
    // picture and the window still opens.
    if (Image_sprite && upgrade && !upgrade->upgradeSprite.empty()) Image_sprite->SetSprite(upgrade->upgradeSprite);
    if (animator) animator->SetInteger("state", 1);
    if (_window) _window->Open();
}

void GiftWindow::OnClosed() {
    if (_opening) return;  // one present opens once
    _opening = true;
    StartRoutine(Opening());
}

// Runs as a coroutine, so the wait holds up only this sequence and not the frame.
engine::Routine GiftWindow::Opening() {
    if (animator) animator->SetInteger("state", 2);
    co_await engine::WaitSeconds(kOpeningSeconds);
    if (animator) animator->SetInteger("state", 0);
    // Cleared before the event, so listeners already see opening() as false and a gift they open
    // at once can be closed normally.
    _opening = false;
    GiftWindowClosed.Raise();
}
