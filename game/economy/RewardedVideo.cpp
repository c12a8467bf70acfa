/*
 * Requests a video and passes the answer on only while the owner's shared flag, held weakly by the
 * callback, still exists and reads true.
 */
#include "game/economy/RewardedVideo.h"

#include "game/wrapper/INKWRewardedAdsService.h"
#include "game/wrapper/NKWrapper.h"

bool RewardedVideo::Show(std::function<void(bool watched)> result) {
    INKWRewardedAdsService* videos = NKWrapper::RewardedAds();
    if (!videos) return false;
    std::weak_ptr<bool> alive = _alive;
    videos->ShowRewardedAds(
        [alive, result = std::move(result)](bool watched) {
            const auto living = alive.lock();
            if (living && *living) result(watched);
        },
        {}, {}, kLocation);
    return true;
}
