/*
 * Copies the name of each newly met client into the text label beside it, listening to the static
 * ClientUnlocked event from Awake until OnDestroy, and does nothing when no label was found.
 */
#include "game/economy/ClientUnlockedNameLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ClientConfig.h"
#include "game/economy/ClientsController.h"

void ClientUnlockedNameLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    ClientsController::ClientUnlocked.Subscribe(this, &ClientUnlockedNameLabel::OnClientUnlocked);
}

void ClientUnlockedNameLabel::OnDestroy() {
    ClientsController::ClientUnlocked.Unsubscribe(this, &ClientUnlockedNameLabel::OnClientUnlocked);
}

void ClientUnlockedNameLabel::OnClientUnlocked(const ClientConfig& client, bool) {
    if (_label) _label->SetText(client.name);
}
