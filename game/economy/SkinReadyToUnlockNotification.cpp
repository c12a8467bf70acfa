/*
 * Decides whether the player's gold covers a skin and shows the answer on the badge. Gold and
 * price events both end in Refresh, which reads the gold afresh but relies on the prices
 * remembered from earlier events, 0 until the first one arrives. The answer then goes to the
 * StudioUpgradeNotification event, the canvas group and the shop button, while Update animates the
 * scale on its own.
 */
#include "game/economy/SkinReadyToUnlockNotification.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/GoldController.h"
#include "game/economy/OpenShopButton.h"
#include "game/economy/SkinsController.h"
#include "game/services/RemoteConfig.h"

void SkinReadyToUnlockNotification::Inject(const engine::di::Container& container) { container.Fill(_features); }

void SkinReadyToUnlockNotification::Awake() {
    _group = gameObject().GetComponent<engine::CanvasGroup>();
    // Visibility works through the group, so one is added where the scene has none; the object
    // itself stays active while hidden.
    if (!_group) _group = &gameObject().AddComponent<engine::CanvasGroup>();
    _shopButton = gameObject().GetComponentInParent<OpenShopButton>(true);
    GoldController::GoldAmountChanged.Subscribe(this, &SkinReadyToUnlockNotification::OnGoldAmountChanged);
    SkinsController::SkinPriceChanged.Subscribe(this, &SkinReadyToUnlockNotification::OnSkinPriceChanged);
    Refresh();
}

void SkinReadyToUnlockNotification::OnDestroy() {
    GoldController::GoldAmountChanged.Unsubscribe(this, &SkinReadyToUnlockNotification::OnGoldAmountChanged);
    SkinsController::SkinPriceChanged.Unsubscribe(this, &SkinReadyToUnlockNotification::OnSkinPriceChanged);
}

void SkinReadyToUnlockNotification::OnGoldAmountChanged(int) { Refresh(); }

void SkinReadyToUnlockNotification::OnSkinPriceChanged(SkinType type, int price) {
    if (type == SkinType::Tooth) _currentToothPrice = price;
    if (type == SkinType::Gem) _currentGemPrice = price;
    if (type == SkinType::Chair) _currentChairPrice = price;
    Refresh();
}

// A price of 0 sells nothing, but it still takes part in the smallest price unless all are 0: the
// badge then shows as soon as the player has any gold at all. The feature is asked only when the chair
// price changes the answer, since every question of the feature list is logged.
void SkinReadyToUnlockNotification::Refresh() {
    const int gold = GoldController::GetCurrentGoldAmount();
    const bool noToothOrGem = _currentToothPrice == 0 && _currentGemPrice == 0;
    const bool withoutChairs = !noToothOrGem && gold >= std::min(_currentToothPrice, _currentGemPrice);
    const bool withChairs = !(noToothOrGem && _currentChairPrice == 0) &&
                            gold >= std::min({_currentToothPrice, _currentGemPrice, _currentChairPrice});
    // With tooth 300, gem 200, chair 100 and gold 150, withoutChairs is false and withChairs true,
    // so the feature decides; with gold 250 both are true and it is not asked. A missing config
    // counts as the feature being off.
    _isShowing = withChairs == withoutChairs || !(_features && _features->IsFeatureEnabled(kChairsFeature))
                     ? withoutChairs
                     : withChairs;
    // At zero gold no event goes out, though the badge and the shop button are still updated
    // below.
    if (gold > 0) StudioUpgradeNotification.Raise(_isShowing);
    if (_group) {
        _group->SetAlpha(_isShowing ? 1.0f : 0.0f);
        _group->SetInteractable(_isShowing);
        _group->SetBlocksRaycasts(_isShowing);
    }
    if (_shopButton) _shopButton->ShowUnlockReadyAnimation(_isShowing);
}

void SkinReadyToUnlockNotification::Update() {
    const float t = static_cast<float>(engine().time().time());
    // The absolute value keeps the scale between 1.0 and 1.15 and doubles the beat: a frequency of
    // 6 gives one pulse about every 0.52 seconds.
    const float s = 1.15f - std::abs(_amplitude * std::sin(_frequency * t));
    transform().SetLocalScale({s, s, s});
}
