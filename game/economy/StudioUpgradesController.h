#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/time/Routine.h"
#include "game/core/OneInScene.h"
#include "game/economy/StudioUpgradesConfig.h"

namespace engine {
class GameObject;
class PrefsStore;
}  // namespace engine

// The studio's growth: points earned by won and skipped stages toward the current upgrade, the level
// (upgrades bought), both stored; and what comes after the progression screen: the gift of a paid
// upgrade, a skin reward on the way, or straight on to the next stage, each after its pause.
//
// The level never passes the number of upgrades: a doubled reward at the last one grants nothing more,
// and once all is bought the progression screen leads straight on.
class StudioUpgradesController : public engine::Component, public OneInScene<StudioUpgradesController> {
public:
    static inline engine::StaticEvent<int, int> ProgressChanged{"StudioUpgradesController.ProgressChanged"};
    static inline engine::StaticEvent<> RequestProgressHide{"StudioUpgradesController.RequestProgressHide"};
    static inline engine::StaticEvent<StudioUpgrade, bool> StudioUpgraded{"StudioUpgradesController.StudioUpgraded"};
    static inline engine::StaticEvent<int> StudioLevelChanged{"StudioUpgradesController.StudioLevelChanged"};
    static inline engine::StaticEvent<StudioUpgrade> UpgradeDoubled{"StudioUpgradesController.UpgradeDoubled"};
    static inline engine::StaticEvent<> OpenGiftWindow{"StudioUpgradesController.OpenGiftWindow"};
    static inline engine::StaticEvent<> OpenSkinWindow{"StudioUpgradesController.OpenSkinWindow"};
    static inline engine::StaticEvent<> NextLevel{"StudioUpgradesController.NextLevel"};
    static inline engine::StaticEvent<> CloseProgressionWindow{"StudioUpgradesController.CloseProgressionWindow"};

    // Set in the scene: hidden when the controller starts.
    engine::GameObject* studioUpgradeBar = nullptr;
    // Set when the progression screen leads to a gift or a skin reward rather than to the next stage.
    bool autoNextLevel = false;

    int currentUpgradePoints() const { return _currentUpgradePoints; }
    int currentUpgradeLevel() const { return _currentUpgradeLevel; }
    const StudioUpgradesConfig* config() const { return _config; }
    // Whether an upgrade is still to be bought: the progression screen has something to show.
    bool HasUpgradeLeft() const;

    // Handlers, public so the events and the tests reach the same paths.
    void OnStageFinished(int stageId, bool success, bool isSkipped);
    void RewardWindowOpen();
    void UpgradeStudio();
    void OnDoubleRewardRequested();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DispatchProgress() const;
    void StorePoints() const;
    // One more level, stored and announced; false (and nothing changes) when every upgrade is bought.
    bool Upgrade();
    engine::Routine After(double seconds, const engine::StaticEvent<>* next);
    engine::PrefsStore* prefs() const;

    const StudioUpgradesConfig* _config = nullptr;
    int _currentUpgradePoints = 0;
    int _currentUpgradeLevel = 0;
};
