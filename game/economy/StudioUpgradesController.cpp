#include "game/economy/StudioUpgradesController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StagesController.h"
#include "game/core/StoredKeys.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/ProgressionRewardWindow.h"
#include "game/economy/SkinsController.h"
#include "game/economy/StudioUpgradedWindow.h"

void StudioUpgradesController::Inject(const engine::di::Container& container) { container.Fill(_config); }

engine::PrefsStore* StudioUpgradesController::prefs() const { return engine().service<engine::PrefsStore>(); }

void StudioUpgradesController::Awake() {
    Register(this);
    engine::PrefsStore* store = prefs();
    if (store) {
        _currentUpgradePoints = StoredKeys::Read(*store, StoredKeys::UpgradePoints);
        _currentUpgradeLevel = StoredKeys::Read(*store, StoredKeys::UpgradeLevel);
    }
    // A stored level beyond the shipped upgrades (a save from a longer studio) counts as all bought;
    // a negative one as none.
    const int count = _config ? _config->count() : 0;
    if (_currentUpgradeLevel > count) _currentUpgradeLevel = count;
    if (_currentUpgradeLevel < 0) _currentUpgradeLevel = 0;
    if (_currentUpgradePoints < 0) _currentUpgradePoints = 0;
    // The game was closed while the gift of a paid upgrade was on its way or on screen: the points are
    // spent, so the upgrade is given now (the decorations catch up in Start, as for every bought level).
    if (store && StoredKeys::Read(*store, StoredKeys::UpgradePaidFor) == _currentUpgradeLevel &&
        _currentUpgradeLevel < count) {
        ++_currentUpgradeLevel;
        store->SetInt(StoredKeys::UpgradeLevel.name, _currentUpgradeLevel);
    }
    if (store && store->HasKey(StoredKeys::UpgradePaidFor.name)) store->DeleteKey(StoredKeys::UpgradePaidFor.name);
    StagesController::StageFinished.Subscribe(this, &StudioUpgradesController::OnStageFinished);
    StudioUpgradedWindow::DoubleRewardRequested.Subscribe(this, &StudioUpgradesController::OnDoubleRewardRequested);
    ProgressionRewardWindow::GiftWindow.Subscribe(this, &StudioUpgradesController::RewardWindowOpen);
    GiftWindow::GiftWindowClosed.Subscribe(this, &StudioUpgradesController::UpgradeStudio);
}

void StudioUpgradesController::OnDestroy() {
    Unregister(this);
    StagesController::StageFinished.Unsubscribe(this, &StudioUpgradesController::OnStageFinished);
    StudioUpgradedWindow::DoubleRewardRequested.Unsubscribe(this, &StudioUpgradesController::OnDoubleRewardRequested);
    ProgressionRewardWindow::GiftWindow.Unsubscribe(this, &StudioUpgradesController::RewardWindowOpen);
    GiftWindow::GiftWindowClosed.Unsubscribe(this, &StudioUpgradesController::UpgradeStudio);
}

// Once every object exists: the decorations and the profit catch up with the stored level.
void StudioUpgradesController::Start() {
    if (studioUpgradeBar) studioUpgradeBar->SetActive(false);
    if (_config)
        for (int i = 0; i < _currentUpgradeLevel; ++i) StudioUpgraded.Raise(*_config->At(i), false);
    StudioLevelChanged.Raise(_currentUpgradeLevel);
    DispatchProgress();
}

bool StudioUpgradesController::HasUpgradeLeft() const { return _config && _config->At(_currentUpgradeLevel); }

void StudioUpgradesController::DispatchProgress() const {
    if (const StudioUpgrade* upgrade = _config ? _config->At(_currentUpgradeLevel) : nullptr)
        ProgressChanged.Raise(_currentUpgradePoints, upgrade->costInStages);
    else
        RequestProgressHide.Raise();
}

void StudioUpgradesController::StorePoints() const {
    if (engine::PrefsStore* store = prefs())
        store->SetInt(std::string(StoredKeys::UpgradePoints.name), _currentUpgradePoints);
}

// Won and skipped stages count; the points are not capped: they wait for the progression screen.
void StudioUpgradesController::OnStageFinished(int, bool success, bool) {
    if (!success) return;
    if (_currentUpgradePoints < 1 << 30) ++_currentUpgradePoints;
    StorePoints();
    DispatchProgress();
}

engine::Routine StudioUpgradesController::After(double seconds, const engine::StaticEvent<>* next) {
    co_await engine::WaitSeconds(seconds);
    next->Raise();
    CloseProgressionWindow.Raise();
}

// The progression screen has opened (and read the stored points): a paid upgrade's gift comes first, then
// any skin reached on the way; with neither, the next stage.
void StudioUpgradesController::RewardWindowOpen() {
    autoNextLevel = false;
    const StudioUpgrade* upgrade = _config ? _config->At(_currentUpgradeLevel) : nullptr;
    if (upgrade && _currentUpgradePoints >= upgrade->costInStages) {
        _currentUpgradePoints = 0;
        StorePoints();
        // Saved with the spent points, in the same commit.
        if (engine::PrefsStore* store = prefs()) store->SetInt(StoredKeys::UpgradePaidFor.name, _currentUpgradeLevel);
        DispatchProgress();
        StartRoutine(After(_config->delayBeforeGiftWindow, &OpenGiftWindow));
        autoNextLevel = true;
    }
    // The points as they are now: the point that paid for the upgrade gives no skin of it.
    const SkinsController* skins = SkinsController::instance();
    if (upgrade)
        for (const LevelReward& reward : upgrade->levelRewards)
            if (reward.Level == _currentUpgradePoints && !(skins && skins->isSkinUnlocked(reward.type, reward.id))) {
                StartRoutine(After(_config->delayBeforeRewardWindow, &OpenSkinWindow));
                autoNextLevel = true;
            }
    if (!autoNextLevel) StartRoutine(After(_config ? _config->delayBeforeMainMenu : 0.0, &NextLevel));
}

bool StudioUpgradesController::Upgrade() {
    if (!HasUpgradeLeft()) return false;
    ++_currentUpgradeLevel;
    if (engine::PrefsStore* store = prefs()) {
        store->SetInt(std::string(StoredKeys::UpgradeLevel.name), _currentUpgradeLevel);
        if (store->HasKey(StoredKeys::UpgradePaidFor.name)) store->DeleteKey(StoredKeys::UpgradePaidFor.name);
    }
    StudioUpgraded.Raise(*_config->At(_currentUpgradeLevel - 1), true);
    StudioLevelChanged.Raise(_currentUpgradeLevel);
    return true;
}

void StudioUpgradesController::UpgradeStudio() {
    if (Upgrade()) DispatchProgress();
}

void StudioUpgradesController::OnDoubleRewardRequested() {
    if (!Upgrade()) return;
    UpgradeDoubled.Raise(*_config->At(_currentUpgradeLevel - 1));
    DispatchProgress();
}
