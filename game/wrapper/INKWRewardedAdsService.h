#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

class INKWRewardedAdsService : public engine::Component {
public:
    bool isRvWatched = false;
    bool RewardedAdsReady = false;
    virtual void Initialize() = 0;
    // The result handler is called once, with true only when the video was watched to the end.
    virtual void ShowRewardedAds(std::function<void(bool)> OnRewardedAdsResult, std::function<void()> BeforeRV,
                                 std::function<void()> AfterRV, const std::string& rewardedAdsLocation) = 0;
    virtual bool IsRewardedAdsReady() = 0;
    virtual bool CheckRVAvailability() = 0;
};
