/*
 * Runs the stage cycle: a request picks a stage and raises its spawn, a start request begins play,
 * and the first success or failure resolves it until the next request. Success moves the stored
 * stage number on; failure leaves it alone. Events from the teeth feed the progress value in
 * between, and Update drives the startup animation value. The two flags _stageStarted and
 * _stageResolved decide which events still count.
 */
#include "game/core/StagesController.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Saturating.h"
#include "game/core/StoredKeys.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/economy/ChairWindow.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/SkipLevelButton.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/stress/StressController.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/RestartButton.h"
#include "game/ui/StartGameButton.h"

#include <algorithm>

void StagesController::Inject(const engine::di::Container& container) {
    _stages = container.ResolveWritable<std::vector<StageConfig>>();
}

engine::PrefsStore& StagesController::prefs() const { return *engine().service<engine::PrefsStore>(); }

void StagesController::Awake() {
    Register(this);
    if (auto* app = engine().service<engine::Application>()) app->SetTargetFrameRate(60);
    // Placed issues are rewritten in the shared records to the kind they play as. This happens in
    // Awake, ahead of the first spawn request in Start, so handlers of that request read the final
    // kinds.
    if (_stages)
        for (StageConfig& stage : *_stages)
            for (ToothIssue& placed : stage.teethIssues) placed.issue = PlacedIssueKind(placed.issue);
    _currentStageId = StoredKeys::Read(prefs(), StoredKeys::Stage);

    StartGameButton::RequestGameStart.Subscribe(this, &StagesController::OnGameStartRequeted);
    ContinueButton::RequestNextStage.Subscribe(this, &StagesController::OnNextStageRequested);
    StudioUpgradesController::NextLevel.Subscribe(this, &StagesController::OnNextStageRequested);
    ChairWindow::RequestNextStage.Subscribe(this, &StagesController::OnNextStageRequested);
    GiftWindow::GiftWindowClosed.Subscribe(this, &StagesController::OnNextStageRequested);
    RestartButton::RestartRequested.Subscribe(this, &StagesController::OnRestartRequested);
    StressController::LimitReached.Subscribe(this, &StagesController::OnStressLimitReached);
    TeethController::AllTeethFixed.Subscribe(this, &StagesController::OnAllTeethFixed);
    TeethController::DefinedLevelIssues.Subscribe(this, &StagesController::OnDefinedLevelIssues);
    TeethController::CleaningStageChanged.Subscribe(this, &StagesController::OnCleaningStageChanged);
    Tooth::IssueFixed.Subscribe(this, &StagesController::OnIssueFixed);
    SkipLevelButton::SkipLevelRequested.Subscribe(this, &StagesController::OnSkipRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Subscribe(this, &StagesController::OnSkipRequested);
}

// The events are static and outlive this component, so each subscription made in Awake needs its
// counterpart here; one left over would call into a destroyed object.
void StagesController::OnDestroy() {
    Unregister(this);
    StartGameButton::RequestGameStart.Unsubscribe(this, &StagesController::OnGameStartRequeted);
    ContinueButton::RequestNextStage.Unsubscribe(this, &StagesController::OnNextStageRequested);
    StudioUpgradesController::NextLevel.Unsubscribe(this, &StagesController::OnNextStageRequested);
    ChairWindow::RequestNextStage.Unsubscribe(this, &StagesController::OnNextStageRequested);
    GiftWindow::GiftWindowClosed.Unsubscribe(this, &StagesController::OnNextStageRequested);
    RestartButton::RestartRequested.Unsubscribe(this, &StagesController::OnRestartRequested);
    StressController::LimitReached.Unsubscribe(this, &StagesController::OnStressLimitReached);
    TeethController::AllTeethFixed.Unsubscribe(this, &StagesController::OnAllTeethFixed);
    TeethController::DefinedLevelIssues.Unsubscribe(this, &StagesController::OnDefinedLevelIssues);
    TeethController::CleaningStageChanged.Unsubscribe(this, &StagesController::OnCleaningStageChanged);
    Tooth::IssueFixed.Unsubscribe(this, &StagesController::OnIssueFixed);
    SkipLevelButton::SkipLevelRequested.Unsubscribe(this, &StagesController::OnSkipRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Unsubscribe(this, &StagesController::OnSkipRequested);
}

// Start runs once every component of the scene exists, before the first frame.
void StagesController::Start() {
    OnNextStageRequested();
    // A stored flag of 1 starts play at once, without waiting for the start button, and is cleared
    // so that this happens a single time.
    if (StoredKeys::Read(prefs(), StoredKeys::FTUE) == 1) {
        OnGameStartRequeted();
        prefs().SetInt(std::string(StoredKeys::FTUE.name), 0);
    }
}

void StagesController::OnNextStageRequested() {
    const int debugStage = StoredKeys::Read(prefs(), StoredKeys::DebugStage);
    // Any value but -1 replaces the stage number on every request. With 7 stored, a success saves
    // 8 as the stage, yet the next request goes back to 7.
    if (debugStage != -1) _currentStageId = debugStage;
    // Both flags are reset before the spawn is raised, because OnCleaningStageChanged drops its
    // event while the previous stage still counts as resolved.
    _stageResolved = false;
    _stageStarted = false;
    if (!_stages || _stages->empty()) return;  // a design error: there is nothing to spawn

    const int n = static_cast<int>(_stages->size());
    // With five entries the numbers 0 to 3 serve as the index directly, while 4 and above, or a
    // negative number, go to the draw. Only the index is drawn: the events and the store keep the
    // real stage number.
    int index = _currentStageId;
    // Past the end of the list the stages repeat at random; the last entry is only ever played in order.
    if (_currentStageId >= n - 1 || _currentStageId < 0) {
        auto* random = engine().service<engine::Random>();
        index = n == 1 || !random ? 0 : random->Range(0, n - 1);
    }
    // Points into the shared list itself, so the list must not be resized while a stage is
    // current. Passing the element and not a copy also lets FacesController recognise the record
    // and keep a client in it.
    _currentStage = &(*_stages)[static_cast<std::size_t>(index)];
    RequestStageSpawn.Raise(_currentStageId, *_currentStage);
    _startupAnimation = 1.0f;
    StageStartupAnimation.Raise(1.0f);
}

void StagesController::OnGameStartRequeted() {
    _stageStarted = true;
    _playingAnimation = true;
    if (_currentStage) StageStarted.Raise(_currentStageId, *_currentStage);
}

void StagesController::FinishStageSuccess(bool didSkip) {
    // The first result wins: a skip or a last fixed tooth after a failure changes nothing, and one
    // stage can't advance the number twice.
    if (_stageResolved) return;
    // Handlers still see the finished stage's number, in the argument and in the store.
    StageFinished.Raise(_currentStageId, true, didSkip);
    // The last stage number stays the last: a wrapped one would send the player's progress backwards.
    _currentStageId = Saturating::Add(_currentStageId, 1);
    prefs().SetInt(std::string(StoredKeys::Stage.name), _currentStageId);
    prefs().Save();
    // With the stage resolved, this makes Update run the animation value back up to 1.
    _playingAnimation = true;
    _stageResolved = true;
}

void StagesController::FinishStageFailure() {
    if (_stageResolved) return;
    StageFinished.Raise(_currentStageId, false, false);
    _stageResolved = true;
}

void StagesController::OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds) {
    // One kind is one cleaning stage, and so one equal share of the progress.
    _progress.Begin(static_cast<int>(kinds.size()));
    StageProgressChanged.Raise(_progress.value());
}

void StagesController::OnCleaningStageChanged(ToothIssueDefinition, ToothIssueDefinition previous, int count) {
    if (_stageResolved) return;
    // A previous kind of None marks the first cleaning stage, with nothing completed before it.
    // With two kinds and four teeth in the first, two fixed teeth give (0 + 2/4) / 2 = 0.25; the
    // change to the second kind then gives 0.5.
    _progress.NextCleaningStage(previous != ToothIssueDefinition::None, count);
    StageProgressChanged.Raise(_progress.value());
}

void StagesController::OnIssueFixed(Tooth*, ToothIssueDefinition) {
    if (_stageResolved || !_stageStarted) return;
    _progress.ToothFixed();
    StageProgressChanged.Raise(_progress.value());
}

void StagesController::OnRestartRequested() { FinishStageFailure(); }
void StagesController::OnStressLimitReached() { FinishStageFailure(); }
void StagesController::OnAllTeethFixed() { FinishStageSuccess(false); }
void StagesController::OnSkipRequested() { FinishStageSuccess(true); }

void StagesController::Update() {
    if (engine().input().GetKeyDown(engine::Key::Y)) FinishStageSuccess(false);
    if (!_playingAnimation) return;
    const float dt = engine().time().deltaTime();
    // Checked before _stageStarted, which stays true after the stage ends. The value falls from 1
    // to 0 in the second after the start and climbs back in the second after a success.
    if (_stageResolved) {
        _startupAnimation += dt;
        if (_startupAnimation >= 1.0f) _playingAnimation = false;
    } else if (_stageStarted) {
        _startupAnimation -= dt;
        if (_startupAnimation <= 0.0f) _playingAnimation = false;
    }
    // The last step can overshoot: 0.01 less a frame of 0.02 is -0.01. It is clamped after the end
    // test, so subscribers still get an exact 0 or 1 as the final value.
    _startupAnimation = std::clamp(_startupAnimation, 0.0f, 1.0f);
    StageStartupAnimation.Raise(_startupAnimation);
}
