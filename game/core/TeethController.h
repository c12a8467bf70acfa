#pragma once

#include "game/core/OneInScene.h"

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

#include <vector>

struct ClientConfig;
struct StageConfig;
struct TeethConfig;
class Face;
class Teeth;
class TemplateLibrary;
class Tooth;

// Builds the client's teeth for every spawned stage, decides which teeth carry which issues, then
// leads the player through the stage one issue kind (cleaning stage) at a time, in the configured
// order, and reports when nothing is left to treat.
class TeethController : public engine::Component, public OneInScene<TeethController> {
public:
    // The issue kinds of the stage, in cleaning order; raised at the end of every build.
    static inline engine::StaticEvent<const std::vector<ToothIssueDefinition>&> DefinedLevelIssues{
        "TeethController.DefinedLevelIssues"};
    // current, previous, number of teeth marked. current is None after the last stage and on a skip.
    static inline engine::StaticEvent<ToothIssueDefinition, ToothIssueDefinition, int> CleaningStageChanged{
        "TeethController.CleaningStageChanged"};
    static inline engine::StaticEvent<> AllTeethFixed{"TeethController.AllTeethFixed"};

    // At most this many draws look for a tooth of the wanted jaw before a random placement gives up.
    static constexpr int kMaxRandomDraws = 19;

    void OnFaceSpawned(Face* face, const StageConfig& config);
    void OnStageStarted(int stage, const StageConfig& config);
    void OnIssueFixed(Tooth* tooth, ToothIssueDefinition issue);
    void HandleSkipLevel();

    void DefineStartingCleaningStage();
    void CheckAndChangeCleaningStage();
    // Puts `issue` on up to `amount` teeth of one jaw still in the pool, at random.
    void SpawnRandomTeeth(int amount, ToothIssueDefinition issue, bool top, float distortion);

    const std::vector<Tooth*>& teeth() const { return _teeth; }
    const std::vector<ToothIssueDefinition>& issuesOnLevel() const { return _issuesOnLevel; }
    ToothIssueDefinition currentCleaningStage() const { return _currentCleaningStage; }
    ToothIssueDefinition previousCleaningStage() const { return _previousCleaningStage; }
    Teeth* spawnedTeeth() const { return _spawnedTeeth; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildTeeth(const ClientConfig* client, const StageConfig& config);
    void PlaceIssues(const StageConfig& config);
    void PlaceRandomIssues(const StageConfig& config);
    Tooth* FindTooth(int id) const;
    bool AnyToothAffectedBy(ToothIssueDefinition issue) const;
    int MarkTeethReadyToClean(ToothIssueDefinition issue);
    void RemoveFromPool(int id);
    void FinishCleaning();

    const TeethConfig* _config = nullptr;
    const std::vector<ClientConfig>* _allClients = nullptr;
    const TemplateLibrary* _library = nullptr;
    Teeth* _spawnedTeeth = nullptr;
    std::vector<Tooth*> _teeth;
    std::vector<int> _possibleToRandomiseTeeth;
    std::vector<ToothIssueDefinition> _issuesOnLevel;
    ToothIssueDefinition _previousCleaningStage = ToothIssueDefinition::None;
    ToothIssueDefinition _currentCleaningStage = ToothIssueDefinition::None;
};
