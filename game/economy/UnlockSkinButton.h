#pragma once

#include "engine/events/StaticEvent.h"
#include "game/economy/SkinType.h"
#include "game/ui/ScreenButton.h"

// The gold purchase of a family: a random locked skin for the family's current price. It can be
// pressed while the player has the gold for that price, never at a price of 0 (nothing left for sale),
// and not while the roulette of its own purchase runs.
class UnlockSkinButton : public ScreenButton {
public:
    static inline engine::StaticEvent<SkinType> UnlockRandomSkinRequested{"UnlockSkinButton.UnlockRandomSkinRequested"};

    SkinType type = SkinType::None;

    int currentPrice() const { return _currentPrice; }

    // Handlers.
    void OnSkinPriceChanged(SkinType skinType, int price);
    void OnGoldAmountChanged(int amount);
    void OnSkinUnlockingStarted(SkinType skinType);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClicked() override;

private:
    void Refresh();

    int _currentPrice = 0;
};
