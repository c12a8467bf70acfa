#include "game/ui/UI_MoreAppsButton.h"

#include "game/wrapper/INKWMoreAppsService.h"
#include "game/wrapper/NKWrapper.h"

void UI_MoreAppsButton::OnClicked() {
    // The registry logs a missing service; the click then does nothing.
    if (INKWMoreAppsService* service = NKWrapper::MoreAppsService()) service->Show(location, onClose);
}
