#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/OneInScene.h"

struct ClientConfig;
struct RemoteConfig;
struct StageConfig;

// Which clients the player has met. A client counts as met once a stage with that client has been
// spawned; the set is derived from the stage list and the current stage at the first spawn after
// launch, so nothing of it is stored. Runs only while "unlocking_clients" or "more_clients_unlocking"
// is on.
class ClientsController : public engine::Component, public OneInScene<ClientsController> {
public:
    // The first few clients come with the game: meeting them asks for no popup.
    static constexpr int _clientsUnlockedByDefault = 3;

    static inline engine::StaticEvent<const std::vector<const ClientConfig*>&> ClientsLoaded{
        "ClientsController.ClientsLoaded"};
    static inline engine::StaticEvent<const ClientConfig&, bool> ClientUnlocked{"ClientsController.ClientUnlocked"};
    static inline engine::StaticEvent<int, int> UnlockedClientsAmountChanged{
        "ClientsController.UnlockedClientsAmountChanged"};

    // The features that switch the collection on.
    static bool IsUnlockingEnabled(const RemoteConfig* features);

    void OnStageSpawnRequested(int stageId, const StageConfig& config);

    bool clientsLoaded() const { return _clientsLoaded; }
    const std::vector<const ClientConfig*>& unlockedClients() const { return _unlockedClients; }
    // Met already; clients are the same client when their names are.
    bool IsUnlocked(const ClientConfig& client) const;

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const ClientConfig* ClientOf(const StageConfig& stage) const;
    void RaiseAmount() const;

    const std::vector<StageConfig>* _stages = nullptr;
    const std::vector<ClientConfig>* _allClients = nullptr;
    const RemoteConfig* _featuresConfig = nullptr;
    bool _clientsLoaded = false;
    std::vector<const ClientConfig*> _unlockedClients;
};
