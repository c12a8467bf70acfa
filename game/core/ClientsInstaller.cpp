#include "game/core/ClientsInstaller.h"

#include "game/services/RemoteConfig.h"

std::vector<ClientConfig>& ClientsInstaller::Chosen() const {
    auto on = [this](const char* id) { return features && features->IsFeatureEnabled(id); };
    if (on("animal_clients")) return clients_animals;
    if (on("more_clients") || on("more_clients_unlocking")) return clients_more;
    return clients;
}

// Writable: the client spawner writes its pick into stages, which point at these records.
void ClientsInstaller::InstallBindings(engine::di::Container& c) { c.BindWritable(Chosen()); }
