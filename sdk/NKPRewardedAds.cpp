/*
 * Forwards rewarded video requests to NKPState; here the callback also takes the watched flag.
 */
#include "sdk/NKPRewardedAds.h"

#include "sdk/NKPState.h"

bool NKPRewardedAds::IsReady() { return NKPState::Get().AdvertReady(NKPAdFormat::Rewarded); }

void NKPRewardedAds::Show(const std::string& location, std::function<void(bool watched)> onResultAction) {
    NKPState::Get().ShowAdvert(NKPAdFormat::Rewarded, location, std::move(onResultAction));
}
