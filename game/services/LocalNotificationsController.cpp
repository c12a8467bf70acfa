/*
 * Writes the state of one feature into the shared reminder data at start, then announces it.
 */
#include "game/services/LocalNotificationsController.h"

#include "engine/di/Container.h"
#include "game/services/LocalNotificationsData.h"
#include "game/services/RemoteConfig.h"

void LocalNotificationsController::Inject(const engine::di::Container& container) {
    container.Fill(featuresConfig);
    container.Fill(notificationData);
}

void LocalNotificationsController::Start() {
    if (notificationData)
        notificationData->notificationsActive =
            featuresConfig && featuresConfig->IsFeatureEnabled("local_notifications");
    // Raised after the flag is written, because LocalNotificationsService reads it in its handler.
    // It is raised when the feature is off too.
    OnNotificationsStatusChange.Raise();
}
