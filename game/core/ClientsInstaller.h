#pragma once

#include "engine/di/Installer.h"
#include "game/core/ClientConfig.h"

#include <vector>

struct RemoteConfig;

// Binds one of three client lists: animals first, then the larger list, else the standard one.
class ClientsInstaller : public engine::di::Installer {
public:
    ClientsInstaller(const RemoteConfig* features, std::vector<ClientConfig>& clients,
                     std::vector<ClientConfig>& clients_animals, std::vector<ClientConfig>& clients_more)
        : features(features), clients(clients), clients_animals(clients_animals), clients_more(clients_more) {}
    void InstallBindings(engine::di::Container& c) override;
    // The list for the current feature states.
    std::vector<ClientConfig>& Chosen() const;

    const RemoteConfig* features;
    std::vector<ClientConfig>& clients;
    std::vector<ClientConfig>& clients_animals;
    std::vector<ClientConfig>& clients_more;
};
