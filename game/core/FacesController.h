#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

#include <vector>

namespace engine {
class GameObject;
}
struct ClientConfig;
struct FacesConfig;
struct StageConfig;
class Face;
class TemplateLibrary;

// Brings the stage's client in: picks one for a stage that has none (kept for the run), spawns the
// client's face hidden under this object, hands it on for the teeth, and shows it when the stage starts.
class FacesController : public engine::Component {
public:
    // The new face exists, still hidden; raised inside the stage's spawn request.
    static inline engine::StaticEvent<Face*, const StageConfig&> FaceSpawned{"FacesController.FaceSpawned"};

    void OnStageSpawnRequested(int stage, const StageConfig& config);
    void OnStageStarted(int stage, const StageConfig& config);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

    Face* currentFace() const { return _currentFace; }
    engine::GameObject* spawnedFace() const { return _spawnedFace; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const ClientConfig* ChooseClient(const StageConfig& config);

    const std::vector<ClientConfig>* _allClients = nullptr;
    const FacesConfig* _config = nullptr;
    const TemplateLibrary* _library = nullptr;
    std::vector<StageConfig>* _stages = nullptr;  // the shared records, to keep a chosen client
    engine::GameObject* _spawnedFace = nullptr;
    Face* _currentFace = nullptr;
    const StageConfig* _currentConfig = nullptr;
};
