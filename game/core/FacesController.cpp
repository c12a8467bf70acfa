/*
 * Turns a stage's spawn request into a hidden face and raises FaceSpawned with it before the
 * request returns. The stage start then only switches the face on, and a later cleaning stage may
 * lower its tremble cap. The face, its object and the stage's config are kept between these
 * events, so the config reference passed in has to stay valid until the next request replaces it.
 */
#include "game/core/FacesController.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/ClientConfig.h"
#include "game/core/Face.h"
#include "game/core/FacesConfig.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/core/TemplateLibrary.h"

void FacesController::Inject(const engine::di::Container& c) {
    _allClients = c.ResolveList<ClientConfig>();
    c.Fill(_config);
    c.Fill(_library);
    _stages = c.ResolveWritable<std::vector<StageConfig>>();
}

void FacesController::Awake() {
    StagesController::RequestStageSpawn.Subscribe(this, &FacesController::OnStageSpawnRequested);
    StagesController::StageStarted.Subscribe(this, &FacesController::OnStageStarted);
    TeethController::CleaningStageChanged.Subscribe(this, &FacesController::OnCleaningStageChanged);
}

void FacesController::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &FacesController::OnStageSpawnRequested);
    StagesController::StageStarted.Unsubscribe(this, &FacesController::OnStageStarted);
    TeethController::CleaningStageChanged.Unsubscribe(this, &FacesController::OnCleaningStageChanged);
}

// A stage without a client of its own gets one at random, written into the shared stage record so
// that it comes back with the same client for the rest of the run.
const ClientConfig* FacesController::ChooseClient(const StageConfig& config) {
    if (!_allClients || _allClients->empty()) return config.clientConfig;
    if (const ClientConfig* client = FindStageClient(*_allClients, config)) return client;
    // With no random service the first client in the list is taken.
    auto* random = engine().service<engine::Random>();
    const int count = static_cast<int>(_allClients->size());
    const ClientConfig& picked = (*_allClients)[static_cast<std::size_t>(random ? random->Range(0, count) : 0)];
    // The record is found by address, not by content, so the choice is only kept when `config`
    // refers to an element of the shared list; a copy would get a client but lose it afterwards.
    if (_stages)
        for (StageConfig& stage : *_stages)
            if (&stage == &config) {
                stage.client = picked.name;
                stage.clientConfig = &picked;
            }
    return &picked;
}

void FacesController::OnStageSpawnRequested(int, const StageConfig& config) {
    _currentConfig = &config;
    const ClientConfig* client = ChooseClient(config);

    // The old face goes and both pointers are cleared before the new one is looked up, so a
    // missing template leaves null here and not a destroyed face.
    if (_spawnedFace) scene().Destroy(*_spawnedFace);
    _spawnedFace = nullptr;
    _currentFace = nullptr;

    // An empty template stands for a missing client or library too, which is why the branch that
    // spawns can use both without checking again.
    const engine::Template face = client && _library ? _library->FindTemplate(client->face) : engine::Template();
    if (!face) {
        engine::LogError("FacesController:: no face template for the stage's client \"" +
                         (client ? client->face : std::string()) + "\"");
    } else if (engine::GameObject* spawned = scene().Instantiate(face, &transform())) {
        _currentFace = spawned->GetComponent<Face>();
        if (_currentFace) {
            _currentFace->SetUp(config.stress);
            _currentFace->AdjustMaterialsToClient(_library->FindMaterial(client->primaryFaceMaterial),
                                                  _library->FindMaterial(client->secondaryFaceMaterial));
        }
        // Kept even when the template has no Face component: the object is still shown at the
        // start and destroyed at the next request.
        _spawnedFace = spawned;
        _spawnedFace->SetActive(false);  // shown when the stage starts
    }
    // Raised after a failed spawn as well, with a null face, so subscribers have to check it.
    FaceSpawned.Raise(_currentFace, config);
}

void FacesController::OnStageStarted(int, const StageConfig&) {
    if (_spawnedFace) _spawnedFace->SetActive(true);
}

// Sharpening needs a steadier jaw: its tremble cap drops for the rest of the stage.
void FacesController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    if (current != ToothIssueDefinition::ShapeChange || !_currentFace || !_currentConfig) return;
    // Worked out from the stage's own stress and not from the present cap, so a repeated event
    // doesn't shrink it further: stress 0.5 with modifier 0.3 gives 0.15 each time.
    _currentFace->SetUp(_currentConfig->sharpeningTeethStressModifier * _currentConfig->stress);
}
