/*
 * Turns game events into analytics reports. The handlers for gold changes, stage spawns, stress
 * failures and skin selection only store the latest value; the stage handlers later pack those
 * values into a parameter map and raise it on the wrapper's analytics service. A stage start also
 * stores the gold balance, which the stage's end subtracts to get the gold earned, so the start
 * has to be heard first. Skin unlocks are logged directly through the SDK instead. Without a
 * service, a report's map is built and then dropped.
 */
#include "game/services/AnalyticsController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "game/core/StagesController.h"
#include "game/economy/GoldController.h"
#include "game/economy/SkinWidget.h"
#include "game/economy/SkinsController.h"
#include "game/stress/StressController.h"
#include "game/wrapper/INKWAnalyticsServices.h"
#include "game/wrapper/NKWrapper.h"
#include "sdk/NKPAnalytics.h"
#include "sdk/NKPCore.h"

namespace {
// The wrapper logs it when there is no analytics service; then nothing is raised.
INKWAnalyticsServices* Service() { return NKWrapper::Analytics(); }
}  // namespace

void AnalyticsController::Awake() {
    GoldController::GoldAmountChanged.Subscribe(this, &AnalyticsController::OnGoldAmountChanged);
    GoldController::GoldDoubled.Subscribe(this, &AnalyticsController::OnGoldDoubled);
    StagesController::RequestStageSpawn.Subscribe(this, &AnalyticsController::OnStageSpawn);
    StagesController::StageStarted.Subscribe(this, &AnalyticsController::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &AnalyticsController::OnStageFinished);
    StressController::FailedOnIssue.Subscribe(this, &AnalyticsController::OnFailedOnIssue);
    SkinsController::SkinSelected.Subscribe(this, &AnalyticsController::OnSkinSelected);
    SkinsController::SkinUnlocked.Subscribe(this, &AnalyticsController::OnSkinUnlocked);
    SkinsController::SkinForAdPurchaseStarted.Subscribe(this, &AnalyticsController::OnSkinForAdPurchaseStarted);
    SkinsController::SkinForAdPurchaseCompleted.Subscribe(this, &AnalyticsController::OnSkinForAdPurchaseCompleted);
    SkinWidget::SkinPurchaseLocation.Subscribe(this, &AnalyticsController::OnSkinPurchaseLocation);
    SubscribeOffers(true);
}

// The events are static and outlive this component, so each subscription made in Awake is undone
// here; one left behind would call into a destroyed object.
void AnalyticsController::OnDestroy() {
    GoldController::GoldAmountChanged.Unsubscribe(this, &AnalyticsController::OnGoldAmountChanged);
    GoldController::GoldDoubled.Unsubscribe(this, &AnalyticsController::OnGoldDoubled);
    StagesController::RequestStageSpawn.Unsubscribe(this, &AnalyticsController::OnStageSpawn);
    StagesController::StageStarted.Unsubscribe(this, &AnalyticsController::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &AnalyticsController::OnStageFinished);
    StressController::FailedOnIssue.Unsubscribe(this, &AnalyticsController::OnFailedOnIssue);
    SkinsController::SkinSelected.Unsubscribe(this, &AnalyticsController::OnSkinSelected);
    SkinsController::SkinUnlocked.Unsubscribe(this, &AnalyticsController::OnSkinUnlocked);
    SkinsController::SkinForAdPurchaseStarted.Unsubscribe(this, &AnalyticsController::OnSkinForAdPurchaseStarted);
    SkinsController::SkinForAdPurchaseCompleted.Unsubscribe(this, &AnalyticsController::OnSkinForAdPurchaseCompleted);
    SkinWidget::SkinPurchaseLocation.Unsubscribe(this, &AnalyticsController::OnSkinPurchaseLocation);
    SubscribeOffers(false);
}

// Keeps the balance that later reports send as softCurrencyBalance; nothing is reported at the
// change itself.
void AnalyticsController::OnGoldAmountChanged(int amount) { currentGoldAmount = amount; }

void AnalyticsController::OnGoldDoubled(int added) { ReportRvWatched(kMultiplyGold, added); }

// Stages arrive counted from 0 and are reported from 1: stage 0 is stored as 1. Storing it at the
// spawn request means reports made before the stage starts already carry the new number.
void AnalyticsController::OnStageSpawn(int stage, const StageConfig&) { currentStageId = stage + 1; }

// Kept until the next stress failure overwrites it; neither a stage's start nor its end clears it.
void AnalyticsController::OnFailedOnIssue(ToothIssueDefinition issue) { failedIssue = issue; }

// Remembers the selected id as text, one per skin family, for the stage reports. A type outside
// the three families changes nothing.
void AnalyticsController::OnSkinSelected(SkinType type, int id) {
    std::string* current = type == SkinType::Tooth   ? &currentToothSkin
                           : type == SkinType::Gem   ? &currentGemSkin
                           : type == SkinType::Chair ? &currentChairSkin
                                                     : nullptr;
    if (current) *current = std::to_string(id);
}

// Goes to Firebase only, straight through the SDK: the wrapper's service does not carry it.
void AnalyticsController::OnSkinUnlocked(SkinType type, int id, int cost) {
    // Only the unlocked family carries its id, the other two carry "-1": unlocking gem skin 4
    // sends gemsSkin "4", teethSkin "-1" and chairsSkin "-1".
    auto idOf = [&](SkinType family) { return type == family ? std::to_string(id) : std::string("-1"); };
    NKPParams map;
    map.Set("gemsSkin", idOf(SkinType::Gem));
    map.Set("teethSkin", idOf(SkinType::Tooth));
    map.Set("chairsSkin", idOf(SkinType::Chair));
    map.Set("softCurrencySpent", static_cast<std::int32_t>(cost));
    // Takes back the 1 added when the stage number was stored: during stage index 6,
    // currentStageId is 7 and userLevel is 6.
    map.Set("userLevel", static_cast<std::int32_t>(currentStageId - 1));
    // A failing back-end must not reach the purchase: the same event spends the gold and selects the skin.
    try {
        NKPAnalytics::LogEvent(NKPAnalytics::TargetFirebase, "skinPurchased", map, false, false);
    } catch (const std::exception& e) {
        engine::LogError(std::string("AnalyticsController:: exception while logging 'skinPurchased': ") + e.what());
    }
}

void AnalyticsController::OnSkinForAdPurchaseStarted() { ReportRvImpression(kSkinUnlock); }
void AnalyticsController::OnSkinPurchaseLocation(bool available) { ReportRvLocation(kSkinUnlock, available); }
// The reward is a skin, not gold, so the earned amount is 0; doubling gold passes the amount added
// instead.
void AnalyticsController::OnSkinForAdPurchaseCompleted() { ReportRvWatched(kSkinUnlock, 0); }

void AnalyticsController::AddSkins(NKPParams& map) const {
    map.Set("teethSkin", currentToothSkin);
    map.Set("gemsSkin", currentGemSkin);
    map.Set("chairsSkin", currentChairSkin);
}

void AnalyticsController::OnStageStarted(int stage, const StageConfig&) {
    currentStageId = stage + 1;
    NKPParams map;
    AddSkins(map);
    map.Set("softCurrencyBalance", static_cast<std::int32_t>(currentGoldAmount));
    map.Set("online", NKPCore::IsConnectedToTheInternet());
    if (auto* service = Service()) service->MissionStarted.Raise(currentStageId, map);
    // The baseline for the gold earned in this stage; gold changes heard after this line count
    // towards it.
    startingLevelGoldAmount = currentGoldAmount;
}

// A skipped stage counts as completed; a restart arrives as a failure, with the last stress failure's
// cause of the run.
void AnalyticsController::OnStageFinished(int, bool success, bool) {
    NKPParams map;
    // Only the completed report carries rvAvailable, and it is a constant false; a failed one
    // leaves the key out.
    if (success) map.Set("rvAvailable", false);
    AddSkins(map);
    map.Set("softCurrencyBalance", static_cast<std::int32_t>(currentGoldAmount));
    if (success) {
        // The subtraction is done in 64 bits because the difference of two ints may not fit in an
        // int, and the clamp then keeps the cast in range. Starting at 100 and ending at 250 gives
        // 150; a stage that ends with less gold than it began with gives a negative number.
        const long long earned = static_cast<long long>(currentGoldAmount) - startingLevelGoldAmount;
        map.Set("softCurrencyEarned", static_cast<std::int32_t>(std::clamp<long long>(earned, INT32_MIN, INT32_MAX)));
    } else {
        map.Set("failureReason", std::string(engine::EnumToString(failedIssue)));
    }
    map.Set("online", NKPCore::IsConnectedToTheInternet());
    auto* service = Service();
    // Both outcomes need the service, so one check covers the two raises below.
    if (!service) return;
    if (success)
        service->MissionCompleted.Raise(map);
    else
        service->MissionFailed.Raise(map);
}

// Tells whether the offer named by rvType was available where it was shown; unlike the other two
// Rv reports, it is sent for unavailable offers too.
void AnalyticsController::ReportRvLocation(const char* rvType, bool available) {
    NKPParams map;
    map.Set("rvAvailable", available);
    map.Set("rvType", std::string(rvType));
    if (auto* service = Service()) service->RvLocation.Raise(map);
}

void AnalyticsController::ReportRvImpression(const char* rvType) {
    NKPParams map;
    map.Set("rvType", std::string(rvType));
    if (auto* service = Service()) service->RvImpression.Raise(map);
}

// The amount is passed in by the caller rather than worked out from the balance, so it doesn't
// depend on whether the gold change has been heard yet.
void AnalyticsController::ReportRvWatched(const char* rvType, int earned) {
    NKPParams map;
    map.Set("rvType", std::string(rvType));
    map.Set("softCurrencyEarned", static_cast<std::int32_t>(earned));
    if (auto* service = Service()) service->RvWatched.Raise(map);
}
