#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct ClientConfig;
struct StageConfig;
class TemplateLibrary;

// Puts the stage's client figure in the interface (main menu, gameplay screen or stress meter). The
// figure grows out of view (scale 10) once the stage starts and eases back in after it ends.
class ClientsSpawner : public engine::Component {
public:
    static constexpr float _maxScale = 10.0f;
    static constexpr float _lerpSpeed = 3.0f;
    // In the gameplay screen the old figure lingers this long next to the new one.
    static constexpr double kLingerSeconds = 0.15;

    bool isMainMenu = true;
    bool isStressMeter = false;  // feeds the stress meter: its scale never animates

    void OnStageSpawnRequested(int stage, const StageConfig& config);
    void OnStageStarted(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);

    engine::GameObject* spawnedClient() const { return _spawnedClient; }
    bool showing() const { return _showing; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SpawnClient(const ClientConfig* client);
    void SetScale(float scale);

    const std::vector<ClientConfig>* _allClients = nullptr;
    const TemplateLibrary* _library = nullptr;
    engine::Transform* _transformCached = nullptr;
    engine::GameObject* _spawnedClient = nullptr;
    bool _showing = false;
};
