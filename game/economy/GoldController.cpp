/*
 * Keeps the player's gold and the part of it earned in the current stage. Events from fixed issues
 * go through AddGold, which raises both counts; skin purchases lower only the total. When a stage
 * finishes, the studio bonus is added and the stage's sum is announced, and that sum stays
 * available for the video offer until it is claimed or the next stage starts. Each change ends in
 * StoreAndAnnounce, which tells the listeners and writes the store.
 */
#include "game/economy/GoldController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Saturating.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/StoredKeys.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/DoubleGoldButton.h"
#include "game/economy/SkinsController.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/engraving/EngraveController.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/issues/plaque/Decay.h"
#include "game/issues/sharpening/Sharpening.h"
#include "game/services/RemoteConfig.h"

void GoldController::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_featuresConfig);
}

engine::PrefsStore* GoldController::prefs() const { return engine().service<engine::PrefsStore>(); }

void GoldController::Awake() {
    // Lets the static GetCurrentGoldAmount reach this object; a controller that awakes later takes
    // the place over.
    _instance = this;
    // Read here so the amount is ready before Start announces it; without a store the count begins
    // at its default.
    if (const engine::PrefsStore* store = prefs()) _goldAmount = StoredKeys::Read(*store, StoredKeys::Gold);
    StagesController::RequestStageSpawn.Subscribe(this, &GoldController::OnSpawnStageRequested);
    StagesController::StageStarted.Subscribe(this, &GoldController::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &GoldController::OnStageFinished);
    Decay::Removed.Subscribe(this, &GoldController::OnPlaqueRemoved);
    Sharpening::Removed.Subscribe(this, &GoldController::OnToothSharpened);
    Braces::Attached.Subscribe(this, &GoldController::OnBracesAttached);
    EngraveController::TotalAccuracyChanged.Subscribe(this, &GoldController::OnTotalAccuracyChanged);
    Hole::Removed.Subscribe(this, &GoldController::OnCariesRemoved);
    DeadTooth::Pulled.Subscribe(this, &GoldController::OnDeadToothPulled);
    DeadTooth::Removed.Subscribe(this, &GoldController::OnDeadToothReplaced);
    GoldenGrills::Removed.Subscribe(this, &GoldController::OnGoldPainted);
    SkinsController::SkinUnlocked.Subscribe(this, &GoldController::OnSkinPurchased);
    DoubleGoldButton::MultiplyGoldRequested.Subscribe(this, &GoldController::MultiplyGoldRequested);
    StudioUpgradesController::StudioLevelChanged.Subscribe(this, &GoldController::OnStudioLevelChanged);
}

void GoldController::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &GoldController::OnSpawnStageRequested);
    StagesController::StageStarted.Unsubscribe(this, &GoldController::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &GoldController::OnStageFinished);
    Decay::Removed.Unsubscribe(this, &GoldController::OnPlaqueRemoved);
    Sharpening::Removed.Unsubscribe(this, &GoldController::OnToothSharpened);
    Braces::Attached.Unsubscribe(this, &GoldController::OnBracesAttached);
    EngraveController::TotalAccuracyChanged.Unsubscribe(this, &GoldController::OnTotalAccuracyChanged);
    Hole::Removed.Unsubscribe(this, &GoldController::OnCariesRemoved);
    DeadTooth::Pulled.Unsubscribe(this, &GoldController::OnDeadToothPulled);
    DeadTooth::Removed.Unsubscribe(this, &GoldController::OnDeadToothReplaced);
    GoldenGrills::Removed.Unsubscribe(this, &GoldController::OnGoldPainted);
    SkinsController::SkinUnlocked.Unsubscribe(this, &GoldController::OnSkinPurchased);
    DoubleGoldButton::MultiplyGoldRequested.Unsubscribe(this, &GoldController::MultiplyGoldRequested);
    StudioUpgradesController::StudioLevelChanged.Unsubscribe(this, &GoldController::OnStudioLevelChanged);
    // Cleared only if still ours: when a new controller awoke before this one was destroyed, its
    // pointer must survive.
    if (_instance == this) _instance = nullptr;
}

// Once every object exists, so the counter gets its first value without a bump.
void GoldController::Start() { GoldAmountChanged.Raise(_goldAmount); }

// Reads 0 while no controller is alive, which callers can't tell from an empty purse.
int GoldController::GetCurrentGoldAmount() { return _instance ? _instance->_goldAmount : 0; }

void GoldController::StoreAndAnnounce() {
    // Listeners run before the store is written, so during this event they must use the passed
    // amount or GetCurrentGoldAmount, not the stored key.
    GoldAmountChanged.Raise(_goldAmount);
    if (engine::PrefsStore* store = prefs()) store->SetInt(std::string(StoredKeys::Gold.name), _goldAmount);
}

// The one path for earned gold. The amount counts towards the stage as well, so it is included in
// the end-of-stage bonus and in the video offer.
void GoldController::AddGold(int amount) {
    _goldAmount = Saturating::Add(_goldAmount, amount);
    _goldCollectedInThisStage = Saturating::Add(_goldCollectedInThisStage, amount);
    // The total has already grown when the floating label is requested, but the counter hears of
    // it only in the next call.
    RequestFloatingLabel.Raise(amount);
    StoreAndAnnounce();
}

// Leaves the stage's sum alone, so buying a skin does not shrink what the video offer multiplies.
// There is no check that the player can afford it; that is up to the caller.
void GoldController::SpendGold(int amount) {
    _goldAmount = Saturating::Subtract(_goldAmount, amount);
    StoreAndAnnounce();
}

void GoldController::MultiplyGoldRequested() {
    // With what the stage already paid, the player ends with 3 times the stage's gold (5 on a bonus stage).
    const int added = Saturating::Multiply(_isBonusLevel ? 4 : 2, _goldCollectedInThisStage);
    // Added directly rather than through AddGold, so the extra gold doesn't count as stage
    // earnings and asks for no floating label; GoldDoubled reports it instead.
    _goldAmount = Saturating::Add(_goldAmount, added);
    // The claim uses the stage's sum up: with 25 collected on a normal stage the first request
    // adds 50, and a repeat adds 0.
    _goldCollectedInThisStage = 0;
    StoreAndAnnounce();
    GoldDoubled.Raise(added);
}

// Writes only the store: the running count and the counter stay as they are. The amount takes
// effect when a controller next awakes, unless a gold change before then stores the running count
// over it.
void GoldController::MakeMeRich() {
    if (engine::PrefsStore* store = prefs()) store->SetInt(std::string(StoredKeys::Gold.name), kRichAmount);
}

// The clamp keeps an accuracy outside 0 to 1 from giving negative gold or more than the full
// income. An income of 10 at accuracy 0.75 makes 7.5 before it is turned into whole coins.
int GoldController::EngravingGrant(int toothEngravedIncome, float accuracy) {
    return Saturating::Truncate(static_cast<float>(toothEngravedIncome) * std::clamp(accuracy, 0.0f, 1.0f));
}

// In this group of handlers a missing config makes the grant 0, yet AddGold still runs and raises
// its events with that 0.
void GoldController::OnPlaqueRemoved() { AddGold(_config ? _config->plaqueRemovedIncome : 0); }
void GoldController::OnCariesRemoved() { AddGold(_config ? _config->cariesRemovedIncome : 0); }
void GoldController::OnDeadToothPulled() { AddGold(_config ? _config->decayRemovedIncome : 0); }
void GoldController::OnDeadToothReplaced() { AddGold(_config ? _config->decayReplacedIncome : 0); }
void GoldController::OnBracesAttached() { AddGold(_config ? _config->bracesPlacedIncome : 0); }
void GoldController::OnGoldPainted() { AddGold(_config ? _config->goldPaintedIncome : 0); }
void GoldController::OnToothSharpened() { AddGold(_config ? _config->toothSharpenedIncome : 0); }
void GoldController::OnTotalAccuracyChanged(float accuracy) {
    AddGold(EngravingGrant(_config ? _config->toothEngravedIncome : 0, accuracy));
}

// Remembered from the spawn request because the video offer, which needs it, carries no stage
// data.
void GoldController::OnSpawnStageRequested(int, const StageConfig& config) { _isBonusLevel = config.bonusLevel; }

// Reset at the start of a stage rather than at its end, since the video offer on the result screen
// still needs the sum.
void GoldController::OnStageStarted(int, const StageConfig&) { _goldCollectedInThisStage = 0; }

// Every outcome pays the bonus on what the stage earned, failures and skips alike.
void GoldController::OnStageFinished(int, bool, bool) {
    if (_featuresConfig && _featuresConfig->IsFeatureEnabled(kStudioProfitFeature)) {
        // The whole multiplier, not its excess over 1: at studio level 0 the stage pays twice. The small
        // tolerance keeps a multiplier like 1.3, which floats hold as 1.2999999, from losing a coin.
        const double product = static_cast<double>(_goldMultiplier) * _goldCollectedInThisStage;
        // With 10 coins collected and a multiplier of 1.5 the bonus is 15. AddGold puts it on top
        // of the stage's sum, so 25 is announced below and an ordinary video offer then adds 50
        // more.
        const int bonus = Saturating::Truncate(std::floor(product + kRoundingTolerance));
        AddGold(bonus);
        StudioUpgradeBonusEarned.Raise(bonus, _goldMultiplier);
    }
    // Raised after the bonus so the sum includes it; with the feature off it is just what the
    // stage earned.
    StageGoldDefined.Raise(_goldCollectedInThisStage);
}

void GoldController::OnSkinUnlocked(int skinCost) {
    // A free skin changes nothing, so it causes neither a store write nor a GoldAmountChanged,
    // which would make the counter bump.
    if (skinCost != 0) SpendGold(skinCost);
}

void GoldController::OnSkinPurchased(SkinType, int, int skinCost) { OnSkinUnlocked(skinCost); }

// With a step of 0.1, level 0 gives 1.0 and level 5 gives 1.5. Without a config the multiplier is
// 1 at every level. The new value first counts when a stage next finishes; gold already paid is
// not recalculated.
void GoldController::OnStudioLevelChanged(int studioLevel) {
    _goldMultiplier =
        (_config ? _config->upgradePerLevelGoldMultiplier : 0.0f) * static_cast<float>(studioLevel) + 1.0f;
}
