/*
 * Keeps a purchase button pressable only while its family's price can be paid, and turns a click
 * into a request for a random skin. Price and gold events lead to Refresh, which works the state
 * out anew, while the start of an unlocking switches the button off directly.
 */
#include "game/economy/UnlockSkinButton.h"

#include "engine/ui/Button.h"
#include "game/economy/GoldController.h"
#include "game/economy/SkinsController.h"

void UnlockSkinButton::Awake() {
    ScreenButton::Awake();
    SkinsController::SkinPriceChanged.Subscribe(this, &UnlockSkinButton::OnSkinPriceChanged);
    SkinsController::SkinUnlockingStarted.Subscribe(this, &UnlockSkinButton::OnSkinUnlockingStarted);
    GoldController::GoldAmountChanged.Subscribe(this, &UnlockSkinButton::OnGoldAmountChanged);
    Refresh();
}

void UnlockSkinButton::OnDestroy() {
    SkinsController::SkinPriceChanged.Unsubscribe(this, &UnlockSkinButton::OnSkinPriceChanged);
    SkinsController::SkinUnlockingStarted.Unsubscribe(this, &UnlockSkinButton::OnSkinUnlockingStarted);
    GoldController::GoldAmountChanged.Unsubscribe(this, &UnlockSkinButton::OnGoldAmountChanged);
    ScreenButton::OnDestroy();
}

void UnlockSkinButton::OnSkinPriceChanged(SkinType skinType, int price) {
    if (skinType != type) return;
    _currentPrice = price;
    Refresh();
}

// The announced amount is ignored: Refresh asks GoldController for the current one.
void UnlockSkinButton::OnGoldAmountChanged(int) { Refresh(); }

// Held back until the next refresh: the completion's new price and the spending both bring one.
void UnlockSkinButton::OnSkinUnlockingStarted(SkinType skinType) {
    if (skinType == type && _button) _button->SetInteractable(false);
}

void UnlockSkinButton::Refresh() {
    // Price 0 needs its own test, as a balance of 0 would cover it.
    if (_button)
        _button->SetInteractable(_currentPrice != 0 && GoldController::GetCurrentGoldAmount() >= _currentPrice);
}

void UnlockSkinButton::OnClicked() { UnlockRandomSkinRequested.Raise(type); }
