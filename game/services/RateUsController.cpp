/*
 * Listens for claimed studio upgrades between Awake and OnDestroy and passes each one to the
 * rating service, if there is one.
 */
#include "game/services/RateUsController.h"

#include "game/economy/StudioUpgradedWindow.h"
#include "game/wrapper/INKWRateUsService.h"
#include "game/wrapper/NKWrapper.h"

void RateUsController::Awake() {
    StudioUpgradedWindow::UpgradeClaimed.Subscribe(this, &RateUsController::OnUpgradeClaimed);
}

void RateUsController::OnDestroy() {
    StudioUpgradedWindow::UpgradeClaimed.Unsubscribe(this, &RateUsController::OnUpgradeClaimed);
}

void RateUsController::OnUpgradeClaimed() {
    // The callback is empty because nothing here depends on the popup's outcome.
    if (INKWRateUsService* rateUs = NKWrapper::RateUs()) rateUs->Show([] {});
}
