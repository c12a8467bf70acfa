#include "game/services/AdsController.h"

#include "engine/di/Container.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/economy/SkipLevelButton.h"
#include "game/services/AdsConfig.h"
#include "game/services/RemoteConfig.h"
#include "game/wrapper/INKWInterstitialsService.h"
#include "game/wrapper/NKWrapper.h"
#include "sdk/NKPCore.h"

namespace {
const AdsConfig kDefaults;

// Asks the interstitial service for one at `location`; offline, only says one was due.
void RequestInterstitial(NKWInterLocations location) {
    INKWInterstitialsService* service = NKWrapper::Interstitials();
    if (!service) return;
    if (NKPCore::IsConnectedToTheInternet())
        service->ShowInterOnLocation(location, nullptr, nullptr, 0.0f);
    else
        AdsController::FakeAdsShow.Raise();
}
}  // namespace

void AdsController::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_featuresConfig);
}

void AdsController::Awake() {
    StagesController::StageStarted.Subscribe(this, &AdsController::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &AdsController::OnStageFinished);
    TeethController::CleaningStageChanged.Subscribe(this, &AdsController::OnCleaningStageEnded);
    SkipLevelButton::SkipLevelRequested.Subscribe(this, &AdsController::OnSkipLevelRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Subscribe(this, &AdsController::OnSkipLevelRequested);
}

void AdsController::OnDestroy() {
    StagesController::StageStarted.Unsubscribe(this, &AdsController::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &AdsController::OnStageFinished);
    TeethController::CleaningStageChanged.Unsubscribe(this, &AdsController::OnCleaningStageEnded);
    SkipLevelButton::SkipLevelRequested.Unsubscribe(this, &AdsController::OnSkipLevelRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Unsubscribe(this, &AdsController::OnSkipLevelRequested);
}

void AdsController::OnStageStarted(int, const StageConfig&) { _usedSkipTage = false; }

void AdsController::OnSkipLevelRequested() { _usedSkipTage = true; }

void AdsController::OnStageFinished(int, bool success, bool didSkip) {
    // A stage skipped with a rewarded video is never followed by an interstitial.
    if (didSkip) return;
    StartRoutine(InterstitialAfterStage(success));
}

// Runs to its end even when the next stage starts during the wait.
engine::Routine AdsController::InterstitialAfterStage(bool success) {
    co_await engine::WaitSeconds((_config ? *_config : kDefaults).interstitialsDelayInSeconds);
    RequestInterstitial(success ? NKWInterLocations::PostLevel : NKWInterLocations::Fail);
}

void AdsController::OnCleaningStageEnded(ToothIssueDefinition current, ToothIssueDefinition previous, int) {
    if (!_featuresConfig || !_featuresConfig->IsFeatureEnabled("mid_interstitial")) return;
    // Neither the opening of a stage's first cleaning stage nor the end of a skipped one.
    if (previous == ToothIssueDefinition::None || current == ToothIssueDefinition::None) return;
    if (_usedSkipTage) return;
    RequestInterstitial(NKWInterLocations::MidLevel);
}
