/*
 * Asks the rewarded ads service whether a video is available; having no service counts as no.
 */
#include "game/services/RVUtils.h"

#include "game/wrapper/INKWRewardedAdsService.h"
#include "game/wrapper/NKWrapper.h"

bool RVUtils::CanShow() {
    INKWRewardedAdsService* service = NKWrapper::RewardedAds();
    return service && service->CheckRVAvailability();
}
