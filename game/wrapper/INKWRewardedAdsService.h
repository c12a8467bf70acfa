#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <functional>
#include <string>

// The rewarded-video service.
class INKWRewardedAdsService : public engine::Component {
public:
    // Set whenever the SDK reports the end of a video, watched or not; never reset.
    bool isRvWatched = false;
    // Raised when a video becomes ready after a readiness query found none.
    engine::Event<> RewardedAdsReady;

    virtual void Initialize() = 0;
    // The result handler is called once, with true only when the video was watched to the end; when
    // no video can start it is never called, so the caller must not wait for it.
    virtual void ShowRewardedAds(std::function<void(bool)> OnRewardedAdsResult, std::function<void()> BeforeRV,
                                 std::function<void()> AfterRV, const std::string& rewardedAdsLocation) = 0;
    virtual bool IsRewardedAdsReady() = 0;
    // Whether a video can be offered now: online and one ready (offline the SDK is not asked).
    virtual bool CheckRVAvailability() = 0;
};
