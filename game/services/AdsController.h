#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/time/Routine.h"
#include "game/core/StageConfig.h"

struct AdsConfig;
struct RemoteConfig;

// Decides when the game asks for an interstitial: a few seconds after every stage that was not
// skipped (after a win at "Post-Level", after a loss or a restart at "Fail"), and, with the feature
// "mid_interstitial" on, between two cleaning stages of a client unless the stage is being skipped.
// Whether one is ready is the interstitial service's business; offline it raises FakeAdsShow instead.
class AdsController : public engine::Component {
public:
    static inline engine::StaticEvent<> FakeAdsShow{"AdsController.FakeAdsShow"};

    bool usedSkip() const { return _usedSkipTage; }

    void OnStageStarted(int stage, const StageConfig& config);
    void OnStageFinished(int stageId, bool success, bool didSkip);
    void OnCleaningStageEnded(ToothIssueDefinition current, ToothIssueDefinition previous, int issuesAmount);
    void OnSkipLevelRequested();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine InterstitialAfterStage(bool success);

    const AdsConfig* _config = nullptr;
    const RemoteConfig* _featuresConfig = nullptr;
    bool _usedSkipTage = false;
};

// Hears FakeAdsShow; an interstitial due while offline shows nothing.
class FakeAdsController : public engine::Component {
public:
    void GetFakeAds() {}

protected:
    void Awake() override { AdsController::FakeAdsShow.Subscribe(this, &FakeAdsController::GetFakeAds); }
    void OnDestroy() override { AdsController::FakeAdsShow.Unsubscribe(this, &FakeAdsController::GetFakeAds); }
};
