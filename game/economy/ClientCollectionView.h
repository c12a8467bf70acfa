#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

struct ClientConfig;
class ClientWidget;

// The cards of the clients collection, one per client of the game in the list's order, each locked
// until the client is met. The cards are copies of `cardTemplate` (ClientWidget at its root) laid out
// in rows of `columns`, `cellSize` canvas units apart, the first row at the top of this element.
class ClientCollectionView : public engine::Component {
public:
    engine::Template cardTemplate;
    int columns = 3;
    glm::vec2 cellSize{300.0f, 360.0f};

    const std::vector<ClientWidget*>& spawnedWidgets() const { return _spawnedWidgets; }

    void OnClientsLoaded(const std::vector<const ClientConfig*>& unlocked);
    void OnClientUnlocked(const ClientConfig& client, bool popUpRequest);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(engine::GameObject& card, int index) const;

    const std::vector<ClientConfig>* _allClients = nullptr;
    std::vector<ClientWidget*> _spawnedWidgets;
};
