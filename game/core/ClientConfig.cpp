/*
 * Finds a stage's client record. Among duplicate names the first wins, and the returned pointer is
 * valid only while its record stays in place.
 */
#include "game/core/ClientConfig.h"

#include "game/core/StageConfig.h"

const ClientConfig* FindStageClient(const std::vector<ClientConfig>& clients, const StageConfig& stage) {
    if (stage.clientConfig) return stage.clientConfig;
    if (stage.client.empty()) return nullptr;
    for (const ClientConfig& client : clients)
        if (client.name == stage.client) return &client;
    return nullptr;
}
