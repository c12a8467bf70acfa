/*
 * Forwards promotion requests to the advert code in NKPState, which tells the formats apart by the
 * tag.
 */
#include "sdk/NKPPromotion.h"

#include "sdk/NKPState.h"

bool NKPPromotion::IsReady() { return NKPState::Get().AdvertReady(NKPAdFormat::Promotion); }

void NKPPromotion::ShowStand(const std::string& location, std::function<void()> onContinueAction) {
    NKPState::Get().ShowAdvert(NKPAdFormat::Promotion, location, std::move(onContinueAction));
}
