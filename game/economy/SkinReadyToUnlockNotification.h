#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/economy/SkinType.h"

namespace engine {
class CanvasGroup;
}
struct RemoteConfig;
class OpenShopButton;

// The badge on the shop button that shows the player can afford a skin: it pulses while shown, sets
// the shop button wiggling, and tells the reminders whether a skin can be bought now. Chair prices
// count only with the feature "unlocking_chairs".
class SkinReadyToUnlockNotification : public engine::Component {
public:
    static constexpr float _frequency = 6.0f;
    static constexpr float _amplitude = 0.15f;
    static constexpr const char* kChairsFeature = "unlocking_chairs";

    static inline engine::StaticEvent<bool> StudioUpgradeNotification{
        "SkinReadyToUnlockNotification.StudioUpgradeNotification"};

    bool isShowing() const { return _isShowing; }

    // Handlers.
    void OnGoldAmountChanged(int amount);
    void OnSkinPriceChanged(SkinType type, int price);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    const RemoteConfig* _features = nullptr;
    engine::CanvasGroup* _group = nullptr;
    OpenShopButton* _shopButton = nullptr;
    int _currentGemPrice = 0;
    int _currentToothPrice = 0;
    int _currentChairPrice = 0;
    bool _isShowing = false;
};
