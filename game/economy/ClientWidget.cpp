/*
 * Fills one collection card from a client's record and switches it between two faces by canvas
 * group alpha. SetUp does not choose a face, so the caller follows it with SetLocked or
 * SetUnlocked.
 */
#include "game/economy/ClientWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ClientConfig.h"
#include "game/core/TemplateLibrary.h"

void ClientWidget::Inject(const engine::di::Container& c) { c.Fill(_library); }

void ClientWidget::SetUp(const ClientConfig& client) {
    // Only the address is kept, so the record has to outlive the card.
    _assosiatedClinet = &client;
    if (clientName) clientName->SetText(client.name);
    if (!clientImage) return;
    // Without a library the template stays empty, which leads to the plain sprite below.
    engine::Template portrait = _library ? _library->FindTemplate(client.uiSprite) : engine::Template();
    if (!portrait) {
        clientImage->SetSprite(client.uiSprite);
        return;
    }
    if (engine::GameObject* picture = scene().Instantiate(portrait, &clientImage->transform()))
        picture->transform().SetLocalScale(glm::vec3(portraitScale, portraitScale, 1.0f));
}

void ClientWidget::SetLocked() {
    if (unlockedState) unlockedState->SetAlpha(0.0f);
    if (lockedState) lockedState->SetAlpha(1.0f);
}

void ClientWidget::SetUnlocked() {
    if (unlockedState) unlockedState->SetAlpha(1.0f);
    if (lockedState) lockedState->SetAlpha(0.0f);
}

// The setters write only 0 or 1, so the midpoint tells them apart; a card with no unlocked face
// reads as locked.
bool ClientWidget::unlocked() const { return unlockedState && unlockedState->alpha() > 0.5f; }
