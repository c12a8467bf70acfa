/*
 * Chooses between the SDK's promotion stand and the no-internet message.
 */
#include "game/wrapper/NKWMoreAppsService.h"

#include <utility>

#include "game/wrapper/NetworkCheck.h"
#include "sdk/NKPPromotion.h"

void NKWMoreAppsService::Show(const std::string& moreAppsLocation, std::function<void()> onClose) {
    // Instance creates the check when none exists, so the pointer needs no null test.
    NetworkCheck* check = NetworkCheck::Instance(engine());
    if (check->_isConnected && NKPPromotion::IsReady())
        NKPPromotion::ShowStand(moreAppsLocation, std::move(onClose));
    else
        check->ShowNoInternetConnectionMessage();
}
