/*
 * Gates rewarded videos on the connection and the SDK's readiness, then passes the outcome to the
 * caller's callbacks. IsRewardedAdsReady does more than answer: when no video is ready it starts a
 * routine that raises RewardedAdsReady later. IsReady and CheckRVAvailability only read state.
 */
#include "game/wrapper/NKWRewardedAdsService.h"

#include <utility>

#include "engine/platform/Log.h"
#include "game/wrapper/NetworkCheck.h"
#include "sdk/NKPRewardedAds.h"

namespace {
bool Connected() {
    const NetworkCheck* check = NetworkCheck::instanceOrNull();
    return check && check->_isConnected;
}
}  // namespace

bool NKWRewardedAdsService::IsReady() const { return NKPRewardedAds::IsReady(); }

bool NKWRewardedAdsService::CheckRVAvailability() { return Connected() && NKPRewardedAds::IsReady(); }

bool NKWRewardedAdsService::IsRewardedAdsReady() {
    if (!NKPRewardedAds::IsReady()) StartRoutine(RaiseWhenReady());
    return NKPRewardedAds::IsReady();
}

engine::Routine NKWRewardedAdsService::RaiseWhenReady() {
    co_await engine::WaitUntil([] { return NKPRewardedAds::IsReady(); });
    RewardedAdsReady.Raise();
}

void NKWRewardedAdsService::ShowRewardedAds(std::function<void(bool)> OnRewardedAdsResult,
                                            std::function<void()> BeforeRV, std::function<void()> AfterRV,
                                            const std::string& rewardedAdsLocation) {
    // The connection is tested first, so an offline request starts no waiting routine. A refusal
    // returns without running any of the three callbacks.
    if (!Connected() || !IsRewardedAdsReady()) {
        engine::LogError("NKWrapper:: ShowRewardedAds: Not ready");
        return;
    }
    if (BeforeRV) BeforeRV();
    NKPRewardedAds::Show(rewardedAdsLocation, [this, result = std::move(OnRewardedAdsResult),
                                               after = std::move(AfterRV)](bool isSuccessful) {
        // Set before the callbacks so that both already see it. The result goes out first, and the
        // closing callback follows whether or not the video succeeded.
        isRvWatched = true;
        if (result) result(isSuccessful);
        if (after) after();
    });
}
