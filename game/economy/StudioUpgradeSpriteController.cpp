/*
 * Keeps the wanted visibility of one decoration apart from what is on screen: Follow records it,
 * Apply puts it on the image or renderer. Replayed and doubled upgrades are applied at once, while
 * a new one may wait for OnWindowOpened. The result does not depend on which listener hears
 * StudioUpgraded first: if the window came first, Presenting is already true; if not, its
 * OnWindowOpened follows.
 */
#include "game/economy/StudioUpgradeSpriteController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/economy/StudioUpgradedWindow.h"
#include "game/economy/StudioUpgradesController.h"

void StudioUpgradeSpriteController::Awake() {
    _sprite = gameObject().GetComponent<engine::Image>();
    if (!_sprite) _sprite = gameObject().GetComponent<engine::Renderer>();
    // Hides the decoration from the start, as _isVisible begins false, until an upgrade says
    // otherwise.
    Apply();
    StudioUpgradesController::StudioUpgraded.Subscribe(this, &StudioUpgradeSpriteController::OnStudioUpgraded);
    StudioUpgradesController::UpgradeDoubled.Subscribe(this, &StudioUpgradeSpriteController::OnUpgradeDoubled);
    StudioUpgradedWindow::OnWindowOpened.Subscribe(this, &StudioUpgradeSpriteController::OnWindowOpened);
}

void StudioUpgradeSpriteController::OnDestroy() {
    StudioUpgradesController::StudioUpgraded.Unsubscribe(this, &StudioUpgradeSpriteController::OnStudioUpgraded);
    StudioUpgradesController::UpgradeDoubled.Unsubscribe(this, &StudioUpgradeSpriteController::OnUpgradeDoubled);
    StudioUpgradedWindow::OnWindowOpened.Unsubscribe(this, &StudioUpgradeSpriteController::OnWindowOpened);
}

bool StudioUpgradeSpriteController::shown() const { return _sprite && _sprite->enabled(); }

// The unlock id is tested first, so an upgrade naming this decoration in both fields shows it.
bool StudioUpgradeSpriteController::Follow(const StudioUpgrade& upgrade) {
    if (upgrade.unlockSpriteId == id)
        _isVisible = true;
    else if (upgrade.lockSpriteId == id)
        _isVisible = false;
    else
        return false;
    return true;
}

void StudioUpgradeSpriteController::Apply() {
    if (_sprite) _sprite->SetEnabled(_isVisible);
}

void StudioUpgradeSpriteController::OnStudioUpgraded(StudioUpgrade upgrade, bool isNew) {
    // A new one waits for the upgraded window, unless that window has opened already.
    if (Follow(upgrade) && (!isNew || StudioUpgradedWindow::Presenting())) Apply();
}

// Reaches every decoration, including those the upgrade does not concern; they just set their
// unchanged state again.
void StudioUpgradeSpriteController::OnWindowOpened() { Apply(); }

void StudioUpgradeSpriteController::OnUpgradeDoubled(StudioUpgrade upgrade) {
    if (Follow(upgrade)) Apply();
}
