#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/core/StageConfig.h"
#include "game/economy/SkinType.h"
#include "sdk/NKPParams.h"

// Where the game's own happenings become analytics: the start and end of every stage (with the skins,
// the gold and why a stage was lost) and the steps of the rewarded offers, reported to the wrapper's
// analytics service, which adds what every event carries and sends them.
class AnalyticsController : public engine::Component {
public:
    // The kinds of rewarded video an offer shows.
    static constexpr const char* kSkipStage = "rv_skipStage";
    static constexpr const char* kMultiplyGold = "rv_multiplyGold";
    static constexpr const char* kStudioUpgrade = "rv_studioUpgrade";
    static constexpr const char* kSkinUnlock = "rv_skinUnlock";

    int currentStageId = -1;
    int currentGoldAmount = 0;
    int startingLevelGoldAmount = 0;
    std::string currentToothSkin = "0";
    std::string currentGemSkin = "0";
    std::string currentChairSkin = "0";
    ToothIssueDefinition failedIssue = ToothIssueDefinition::None;

    // The three steps of an offer of `rvType`: shown (with whether a video can play), the video ended,
    // and its reward granted.
    void ReportRvLocation(const char* rvType, bool available);
    void ReportRvImpression(const char* rvType);
    void ReportRvWatched(const char* rvType, int earned);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGoldAmountChanged(int amount);
    void OnGoldDoubled(int added);
    void OnStageSpawn(int stage, const StageConfig& config);
    void OnStageStarted(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);
    void OnFailedOnIssue(ToothIssueDefinition issue);
    void OnSkinSelected(SkinType type, int id);
    void OnSkinUnlocked(SkinType type, int id, int cost);
    void OnSkinForAdPurchaseStarted();
    void OnSkinForAdPurchaseCompleted();
    void OnSkinPurchaseLocation(bool available);
    void AddSkins(NKPParams& map) const;
    // The rewarded offers' steps (AnalyticsOffers.cpp).
    void SubscribeOffers(bool subscribe);
    void OnSkipLevelPurchaseLocation(bool available);
    void OnSkipLevelPurchaseStarted();
    void OnSkipLevelPurchaseCompleted();
    void OnDoubleGoldPurchaseLocation(bool available);
    void OnDoubleGoldPurchaseStarted();
    void OnStudioUpgradePurchaseLocation(bool available);
    void OnStudioUpgradePurchaseStarted();
    void OnStudioUpgradePurchaseCompleted();
};
