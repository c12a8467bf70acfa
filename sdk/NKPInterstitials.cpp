/*
 * Forwards interstitial requests to the advert code in NKPState, which tells the formats apart by
 * the tag.
 */
#include "sdk/NKPInterstitials.h"

#include "sdk/NKPState.h"

bool NKPInterstitials::IsReady() { return NKPState::Get().AdvertReady(NKPAdFormat::Interstitial); }

void NKPInterstitials::Show(const std::string& location, std::function<void()> onContinueAction) {
    NKPState::Get().ShowAdvert(NKPAdFormat::Interstitial, location, std::move(onContinueAction));
}
