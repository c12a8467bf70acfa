#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace engine
struct ClientConfig;
class TemplateLibrary;

// One card of the clients collection: the client's picture and name while unlocked, a locked face
// otherwise. The picture is the template the client's `uiSprite` names (a portrait built from shapes),
// spawned into `clientImage` at `portraitScale`; when no template has that name the image shows the
// picture of that name instead.
class ClientWidget : public engine::Component {
public:
    engine::CanvasGroup* lockedState = nullptr;
    engine::CanvasGroup* unlockedState = nullptr;
    engine::Image* clientImage = nullptr;
    engine::TextLabel* clientName = nullptr;
    float portraitScale = 1.0f;

    void SetUp(const ClientConfig& client);
    void SetLocked();
    void SetUnlocked();
    const ClientConfig* GetAssosiatedClient() const { return _assosiatedClinet; }
    bool unlocked() const;

protected:
    void Inject(const engine::di::Container& container) override;

private:
    const TemplateLibrary* _library = nullptr;
    const ClientConfig* _assosiatedClinet = nullptr;
};
