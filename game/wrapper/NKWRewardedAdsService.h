#pragma once

#include "engine/time/Routine.h"
#include "game/wrapper/INKWRewardedAdsService.h"

// Rewarded videos through the SDK, asked for only while the game believes it is online.
class NKWRewardedAdsService : public INKWRewardedAdsService {
public:
    bool IsReady() const;

    void Initialize() override {}
    void ShowRewardedAds(std::function<void(bool)> OnRewardedAdsResult, std::function<void()> BeforeRV,
                         std::function<void()> AfterRV, const std::string& rewardedAdsLocation) override;
    bool IsRewardedAdsReady() override;
    bool CheckRVAvailability() override;

private:
    engine::Routine RaiseWhenReady();
};
