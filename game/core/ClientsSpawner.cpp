/*
 * Swaps the client's figure when a stage is requested and scales this object with the stage's
 * phases. The stage events set _showing, and Update eases the scale toward 1 while it is true and
 * toward _maxScale while a stage runs. On a stress meter Update does nothing, so there the scale
 * changes only in the jumps made by the event handlers.
 */
#include "game/core/ClientsSpawner.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/time/Routine.h"
#include "game/core/ClientConfig.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TemplateLibrary.h"
#include "game/stress/ClientAnimationController.h"

#include <algorithm>
#include <glm/common.hpp>

namespace {

engine::Routine DestroyAfter(engine::Scene& scene, engine::GameObject* figure, double seconds) {
    co_await engine::WaitSeconds(seconds);
    // Something else may have destroyed the figure during the wait.
    if (!figure->destroyed()) scene.Destroy(*figure);
}

}  // namespace

void ClientsSpawner::Inject(const engine::di::Container& c) {
    _allClients = c.ResolveList<ClientConfig>();
    c.Fill(_library);
}

void ClientsSpawner::Awake() {
    _transformCached = &transform();
    StagesController::RequestStageSpawn.Subscribe(this, &ClientsSpawner::OnStageSpawnRequested);
    StagesController::StageStarted.Subscribe(this, &ClientsSpawner::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &ClientsSpawner::OnStageFinished);
}

void ClientsSpawner::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &ClientsSpawner::OnStageSpawnRequested);
    StagesController::StageStarted.Unsubscribe(this, &ClientsSpawner::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &ClientsSpawner::OnStageFinished);
}

void ClientsSpawner::OnStageSpawnRequested(int, const StageConfig& config) {
    // Without a client list only a client already chosen for the stage can be used.
    SpawnClient(_allClients ? FindStageClient(*_allClients, config) : config.clientConfig);
    _showing = true;
    SetScale(1.0f);
}

void ClientsSpawner::OnStageStarted(int, const StageConfig&) { _showing = false; }

void ClientsSpawner::OnStageFinished(int, bool, bool) {
    // Jumps to _maxScale first, so the ease back to 1 starts from the same size even if the growth
    // had not finished.
    _showing = true;
    SetScale(_maxScale);
}

// Retires the old figure before making the new one. In the main menu it goes at once; elsewhere it
// lingers for kLingerSeconds, alongside its successor.
void ClientsSpawner::SpawnClient(const ClientConfig* client) {
    if (_spawnedClient) {
        if (isMainMenu)
            scene().Destroy(*_spawnedClient);
        else
            StartRoutine(DestroyAfter(scene(), _spawnedClient, kLingerSeconds));
        // Cleared at once, so a further spawn cannot retire the same figure twice, and a failed
        // one leaves no stale pointer.
        _spawnedClient = nullptr;
    }

    engine::Template view = client && _library ? _library->FindTemplate(client->view) : engine::Template();
    // A stage whose client is not chosen yet (or has no figure) shows someone at random; the face
    // may well get another client.
    if (!view && _allClients && !_allClients->empty() && _library) {
        // Without the random service the first client in the list is taken.
        auto* random = engine().service<engine::Random>();
        const int count = static_cast<int>(_allClients->size());
        view =
            _library->FindTemplate((*_allClients)[static_cast<std::size_t>(random ? random->Range(0, count) : 0)].view);
    }
    if (!view) {
        engine::LogError("ClientsSpawner:: no figure template for the stage's client");
        return;
    }
    // The figure need not have a mood controller; one that does is told which kind of place it is
    // shown in.
    _spawnedClient = scene().Instantiate(view, _transformCached);
    if (auto* moods = _spawnedClient ? _spawnedClient->GetComponent<ClientAnimationController>() : nullptr) {
        moods->SetAsMainMenu(isMainMenu);
        moods->SetAsStressMeter(isStressMeter);
    }
}

void ClientsSpawner::SetScale(float scale) { _transformCached->SetLocalScale(glm::vec3(scale)); }

void ClientsSpawner::Update() {
    if (isStressMeter) return;
    const glm::vec3 target(_showing ? 1.0f : _maxScale);
    // Clamped so that a long frame lands on the target scale instead of overshooting it.
    const float t = std::clamp(engine().time().deltaTime() * _lerpSpeed, 0.0f, 1.0f);
    _transformCached->SetLocalScale(glm::mix(_transformCached->localScale(), target, t));
}
