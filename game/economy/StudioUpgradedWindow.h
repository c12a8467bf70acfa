#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/economy/RewardedVideo.h"
#include "game/economy/StudioUpgradesConfig.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
class Window;

// Presents a new studio upgrade, with the offer of a video that grants the next upgrade at once. A
// doubled reward shows both upgrades' pictures side by side. At the last upgrade there is no next one
// to grant, so the offer is not made.
class StudioUpgradedWindow : public engine::Component {
public:
    static inline engine::StaticEvent<> OnWindowOpened{"StudioUpgradedWindow.OnWindowOpened"};
    static inline engine::StaticEvent<> UpgradeDisplayed{"StudioUpgradedWindow.UpgradeDisplayed"};
    static inline engine::StaticEvent<bool> StudioUpgradePurchaseLocation{
        "StudioUpgradedWindow.StudioUpgradePurchaseLocation"};
    static inline engine::StaticEvent<> StudioUpgradePurchaseStarted{
        "StudioUpgradedWindow.StudioUpgradePurchaseStarted"};
    static inline engine::StaticEvent<> StudioUpgradePurchaseCompleted{
        "StudioUpgradedWindow.StudioUpgradePurchaseCompleted"};
    static inline engine::StaticEvent<> DoubleRewardRequested{"StudioUpgradedWindow.DoubleRewardRequested"};
    static inline engine::StaticEvent<> UpgradeClaimed{"StudioUpgradedWindow.UpgradeClaimed"};
    static inline engine::StaticEvent<> OpenMainMenu{"StudioUpgradedWindow.OpenMainMenu"};

    // Set in the scene.
    engine::Image* upgradeImage_single = nullptr;
    engine::Image* upgradeImage_multiple1 = nullptr;
    engine::Image* upgradeImage_multiple2 = nullptr;
    engine::GameObject* _doubleRewardButton = nullptr;
    engine::GameObject* _rewardDoubledLabel = nullptr;
    engine::CanvasGroup* singleRewardWindow = nullptr;
    engine::CanvasGroup* doubleRewardWindow = nullptr;

    bool isShowing() const { return _isShowing; }
    // Whether an upgraded window presents an upgrade now (it opened before the others heard of it).
    static bool Presenting() { return _presenting > 0; }
    Window* window() const { return _window; }

    // The double-reward button's action.
    void DoubleReward();
    void OnStudioUpgraded(StudioUpgrade upgrade, bool isNew);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClosed();
    void OnVideoResult(bool watched);

    Window* _window = nullptr;
    bool _isShowing = false;
    RewardedVideo _video;
    static inline int _presenting = 0;
};
