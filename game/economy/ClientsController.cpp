/*
 * Builds and extends the set of met clients from stage spawn requests. The first request replays
 * the stage list up to the current stage and announces the whole set through ClientsLoaded; later
 * ones add at most one client and announce it through ClientUnlocked. In both cases the amount
 * event goes out first, when the set is already updated.
 */
#include "game/economy/ClientsController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "game/core/ClientConfig.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/services/RemoteConfig.h"

bool ClientsController::IsUnlockingEnabled(const RemoteConfig* features) {
    return features &&
           (features->IsFeatureEnabled("unlocking_clients") || features->IsFeatureEnabled("more_clients_unlocking"));
}

void ClientsController::Inject(const engine::di::Container& c) {
    _stages = c.ResolveList<StageConfig>();
    _allClients = c.ResolveList<ClientConfig>();
    c.Fill(_featuresConfig);
}

void ClientsController::Awake() {
    Register(this);
    StagesController::RequestStageSpawn.Subscribe(this, &ClientsController::OnStageSpawnRequested);
}

void ClientsController::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &ClientsController::OnStageSpawnRequested);
    Unregister(this);
}

bool ClientsController::IsUnlocked(const ClientConfig& client) const {
    // Compares names, not addresses, because ClientOf may return either the list's record or the
    // stage's own.
    return std::any_of(_unlockedClients.begin(), _unlockedClients.end(),
                       [&client](const ClientConfig* met) { return met->name == client.name; });
}

// The record of the collection's list when it holds the stage's client (stages may name a client of
// another list); null for a stage whose client is not chosen yet.
const ClientConfig* ClientsController::ClientOf(const StageConfig& stage) const {
    if (_allClients)
        if (const ClientConfig* client = FindStageClient(*_allClients, stage)) return client;
    return stage.clientConfig;
}

void ClientsController::RaiseAmount() const {
    const int total = _allClients ? static_cast<int>(_allClients->size()) : 0;
    // A stage's client may be missing from the list, so the met count can exceed the list's size;
    // 13 met out of 12 is announced as 12 of 12.
    UnlockedClientsAmountChanged.Raise(std::min(static_cast<int>(_unlockedClients.size()), total), total);
}

void ClientsController::OnStageSpawnRequested(int stageId, const StageConfig& config) {
    if (!IsUnlockingEnabled(_featuresConfig)) return;
    if (!_clientsLoaded) {
        // Every stage up to the current one has been played (or is about to be): their clients are met.
        const int stages = _stages ? static_cast<int>(_stages->size()) : 0;
        // The current stage is included: stageId 2 covers indexes 0, 1 and 2. An id past the end
        // of the list stops at the last stage.
        for (int i = 0; i <= stageId && i < stages; ++i) {
            const ClientConfig* client = ClientOf((*_stages)[static_cast<std::size_t>(i)]);
            if (client && !IsUnlocked(*client)) _unlockedClients.push_back(client);
        }
        _clientsLoaded = true;
        RaiseAmount();
        // Clients found by the replay arrive as one batch, so a returning player gets no popup for
        // them.
        ClientsLoaded.Raise(_unlockedClients);
        return;
    }
    const ClientConfig* client = ClientOf(config);
    if (!client || IsUnlocked(*client)) return;
    _unlockedClients.push_back(client);
    RaiseAmount();
    // The count already includes this client: the third gives 3 > 3, no popup, and the fourth
    // gives 4 > 3, the first popup.
    ClientUnlocked.Raise(*client, static_cast<int>(_unlockedClients.size()) > _clientsUnlockedByDefault);
}
