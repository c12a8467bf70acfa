/*
 * Builds a grid with a card for each configured client and keeps the cards' locks up to date. The
 * ClientsLoaded event creates the cards under this object and unlocks those of clients already
 * met; ClientUnlocked later opens single cards among the widgets kept from that pass.
 */
#include "game/economy/ClientCollectionView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ClientConfig.h"
#include "game/economy/ClientWidget.h"
#include "game/economy/ClientsController.h"

namespace {

// Clients are matched by name, not by address, and a null entry matches nothing.
bool SameClient(const ClientConfig* a, const ClientConfig& b) { return a && a->name == b.name; }

}  // namespace

void ClientCollectionView::Inject(const engine::di::Container& c) { _allClients = c.ResolveList<ClientConfig>(); }

void ClientCollectionView::Awake() {
    ClientsController::ClientsLoaded.Subscribe(this, &ClientCollectionView::OnClientsLoaded);
    ClientsController::ClientUnlocked.Subscribe(this, &ClientCollectionView::OnClientUnlocked);
}

void ClientCollectionView::OnDestroy() {
    ClientsController::ClientsLoaded.Unsubscribe(this, &ClientCollectionView::OnClientsLoaded);
    ClientsController::ClientUnlocked.Unsubscribe(this, &ClientCollectionView::OnClientUnlocked);
}

void ClientCollectionView::Place(engine::GameObject& card, int index) const {
    auto* rect = card.GetComponent<engine::RectTransform>();
    // Fewer than one column would make the division below fail.
    if (!rect || columns < 1) return;
    const int row = index / columns, column = index % columns;
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Columns are centred on the parent's top middle and rows run downwards. With 3 columns, index
    // 4 is row 1, column 1: x is 0 and y is -1.5 cell heights. Index 3 lies one cell width to the
    // left.
    rect->SetAnchoredPosition({(static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * cellSize.x,
                               -(static_cast<float>(row) + 0.5f) * cellSize.y});
}

void ClientCollectionView::OnClientsLoaded(const std::vector<const ClientConfig*>& unlocked) {
    if (!_allClients || !cardTemplate) return;
    for (const ClientConfig& client : *_allClients) {
        engine::GameObject* card = scene().Instantiate(cardTemplate, &transform());
        ClientWidget* widget = card ? card->GetComponent<ClientWidget>() : nullptr;
        if (!widget) continue;
        // The number of widgets kept so far is the cell index, so a card skipped for lack of a
        // widget leaves no gap.
        Place(*card, static_cast<int>(_spawnedWidgets.size()));
        widget->SetUp(client);
        // Each card starts locked, and the search below then opens it if its client is in the
        // list.
        widget->SetLocked();
        _spawnedWidgets.push_back(widget);
        if (std::any_of(unlocked.begin(), unlocked.end(),
                        [&client](const ClientConfig* met) { return SameClient(met, client); }))
            widget->SetUnlocked();
    }
}

void ClientCollectionView::OnClientUnlocked(const ClientConfig& client, bool) {
    // With no cards spawned yet, this does nothing.
    for (ClientWidget* widget : _spawnedWidgets)
        if (SameClient(widget->GetAssosiatedClient(), client)) widget->SetUnlocked();
}
