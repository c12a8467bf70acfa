/*
 * Counts and logs each rating request, then hands it to the presenter if there is one.
 */
#include "sdk/NKPRateUs.h"

#include "engine/platform/Log.h"
#include "sdk/NKPState.h"

void NKPRateUs::Popup() {
    ++NKPState::Get().activity.rateUsPopups;
    engine::Log("NKPRateUs:: Popup");
    if (NKPAdPresenter* presenter = NKPState::Get().presenter) presenter->PresentRating();
}
