#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/OneInScene.h"
#include "game/core/StageConfig.h"
#include "game/core/StageProgress.h"

#include <vector>

namespace engine {
class PrefsStore;
}
class Tooth;

// Owns stage progression: picks the configuration to play, asks the rest of the game to build it,
// starts it, resolves it exactly once and stores the number of the next stage. While a stage is played it
// reports how far the player is through it (StageProgressChanged, 0 at the spawn to 1 when all is fixed).
class StagesController : public engine::Component, public OneInScene<StagesController> {
public:
    static inline engine::StaticEvent<int, const StageConfig&> RequestStageSpawn{"StagesController.RequestStageSpawn"};
    static inline engine::StaticEvent<int, const StageConfig&> StageStarted{"StagesController.StageStarted"};
    static inline engine::StaticEvent<float> StageProgressChanged{"StagesController.StageProgressChanged"};
    static inline engine::StaticEvent<int, bool, bool> StageFinished{"StagesController.StageFinished"};
    static inline engine::StaticEvent<float> StageStartupAnimation{"StagesController.StageStartupAnimation"};

    int currentStageId() const { return _currentStageId; }
    bool stageResolved() const { return _stageResolved; }
    bool stageStarted() const { return _stageStarted; }
    // Started and not yet won or lost: the player is treating the client.
    bool stageInProgress() const { return _stageStarted && !_stageResolved; }
    float startupAnimation() const { return _startupAnimation; }
    const StageConfig* currentStage() const { return _currentStage; }

    // Handlers, public so the screens and tests can reach the same paths the events take.
    void OnNextStageRequested();
    void OnGameStartRequeted();
    void OnRestartRequested();
    void OnStressLimitReached();
    void OnAllTeethFixed();
    void OnSkipRequested();
    void FinishStageSuccess(bool didSkip);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FinishStageFailure();
    void OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    void OnIssueFixed(Tooth* tooth, ToothIssueDefinition kind);
    engine::PrefsStore& prefs() const;

    std::vector<StageConfig>* _stages = nullptr;
    const StageConfig* _currentStage = nullptr;
    int _currentStageId = 0;
    bool _stageResolved = false;
    bool _stageStarted = false;
    bool _playingAnimation = false;
    float _startupAnimation = 1.0f;
    StageProgress _progress;  // reported through StageProgressChanged
};
