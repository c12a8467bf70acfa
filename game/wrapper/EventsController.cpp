/*
 * Builds the parameters of mission, rewarded-video and button events and passes them on. Each
 * handler clears and refills the one shared parameter set, then Send decides by kind whether it is
 * logged through the service; mission handlers afterwards make their own Firebase call, whatever
 * Send decided. Apart from a reset, currentLevel changes only when a mission starts, so the later
 * events of that mission rely on the start having been reported first.
 */
#include "game/wrapper/EventsController.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/economy/DoubleGoldButton.h"
#include "game/economy/SkipLevelButton.h"
#include "game/wrapper/INKWAnalyticsServices.h"
#include "sdk/NKPGameProgression.h"

namespace {

// A broken back-end must not stop the game: its failure is logged and the event is lost.
template <class Call>
void ToFirebase(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::LogError(std::string("EventsController:: ") + what + " failed: " + e.what());
    }
}

}  // namespace

void EventsController::Initialize(INKWAnalyticsServices& service, engine::PrefsStore* prefs) {
    // Drops earlier subscriptions first, so a second Initialize does not leave each handler
    // attached twice.
    Shutdown();
    _service = &service;
    _prefs = prefs;
    service.MissionStarted.Subscribe(&EventsController::OnMissionStarted);
    service.MissionCompleted.Subscribe(&EventsController::OnMissionCompleted);
    service.MissionFailed.Subscribe(&EventsController::OnMissionFailed);
    service.MissionAbandoned.Subscribe(&EventsController::OnMissionAbandoned);
    service.RvLocation.Subscribe(&EventsController::OnRvLocation);
    service.RvImpression.Subscribe(&EventsController::OnRvImpression);
    service.RvWatched.Subscribe(&EventsController::OnRvWatched);
    SkipLevelButton::SkipLevelRequested.Subscribe(&EventsController::OnSkipLevelRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Subscribe(&EventsController::OnSkipLevelRequested);
    DoubleGoldButton::MultiplyGoldRequested.Subscribe(&EventsController::OnMultiplyGoldRequested);
}

void EventsController::Shutdown() {
    if (_service) {
        _service->MissionStarted.Unsubscribe(&EventsController::OnMissionStarted);
        _service->MissionCompleted.Unsubscribe(&EventsController::OnMissionCompleted);
        _service->MissionFailed.Unsubscribe(&EventsController::OnMissionFailed);
        _service->MissionAbandoned.Unsubscribe(&EventsController::OnMissionAbandoned);
        _service->RvLocation.Unsubscribe(&EventsController::OnRvLocation);
        _service->RvImpression.Unsubscribe(&EventsController::OnRvImpression);
        _service->RvWatched.Unsubscribe(&EventsController::OnRvWatched);
    }
    // The button events are class-wide and do not belong to the service, so they are released even
    // when no service was set.
    SkipLevelButton::SkipLevelRequested.Unsubscribe(&EventsController::OnSkipLevelRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Unsubscribe(&EventsController::OnSkipLevelRequested);
    DoubleGoldButton::MultiplyGoldRequested.Unsubscribe(&EventsController::OnMultiplyGoldRequested);
    _service = nullptr;
    _prefs = nullptr;
}

void EventsController::ResetForTests() {
    Shutdown();
    currentLevel = 0;
    levelFailed = 0;
    isLevelFailed = false;
    lastEventSent = DeltaEventType::Default;
    parameters.Clear();
}

void EventsController::AddCommonParameters() {
    parameters.Set("missionType", std::string("levels"));
    parameters.Set("missionName", std::to_string(currentLevel));
    // A failure mark also covers lower levels: with levelFailed = 7, levels 7 and 5 are a "retry"
    // and level 8 is "new".
    parameters.Set("missionStartedType", std::string(isLevelFailed && levelFailed >= currentLevel ? "retry" : "new"));
    parameters.Set("userLevel", static_cast<std::int32_t>(currentLevel));
}

void EventsController::AddShortCommonParameters() {
    // Uses the stored last completed level, not the one being played: with level 5 completed and 6
    // running, these events carry "5" while mission events carry "6".
    const int completed = _prefs ? StoredKeys::Read(*_prefs, StoredKeys::LastLevelCompleted) : 0;
    parameters.Set("missionName", std::to_string(completed));
    parameters.Set("missionType", std::string("levels"));
    parameters.Set("userLevel", static_cast<std::int32_t>(completed));
}

void EventsController::Copy(const NKPParams& map) {
    for (const NKPParam& entry : map) parameters.Set(entry.key, entry.value);
}

void EventsController::MarkFailed() {
    isLevelFailed = true;
    levelFailed = currentLevel;
}

void EventsController::MarkNotFailed() {
    // Completing the level that failed keeps the mark, so replaying it still counts as a "retry".
    // The mark goes once a level above it is completed: after a failure on 7, completing 7 changes
    // nothing and completing 8 clears it.
    if (levelFailed >= currentLevel) return;
    isLevelFailed = false;
    levelFailed = -1;
}

// Mission kinds are only recorded here (they are sent by their Firebase call); the kinds after them are
// logged unless they repeat the last recorded kind; the uncontrolled ones always are, unrecorded.
void EventsController::Send(DeltaEventType type, const std::string& name) {
    if (type == DeltaEventType::MissionAbandoned && lastEventSent == DeltaEventType::MissionFailed) return;
    // Leaves lastEventSent alone, so a video event between two equal kinds does not make the
    // second one count as new.
    if (type == DeltaEventType::Uncontrolled) {
        if (_service) _service->LogEvent(name, parameters);
        return;
    }
    // Two DoubleCoinsRV requests with no other recorded kind between them log one event. For
    // mission kinds this only skips the recording, as their Firebase call is made by the handler.
    if (type == lastEventSent) return;
    // Compares enum values: kinds 0 to 3 are missions and are not logged here.
    if (type > DeltaEventType::MissionAbandoned) {
        if (_service) _service->LogEvent(name, parameters);
        // LevelUp is logged but not recorded, so it does not break up a run of equal kinds.
        if (type == DeltaEventType::LevelUp) return;
    }
    lastEventSent = type;
}

void EventsController::OnMissionStarted(int level, const NKPParams& map) {
    parameters.Clear();
    // Must precede AddCommonParameters, which reads the level for the name, the user level and the
    // retry check.
    currentLevel = level;
    AddCommonParameters();
    Copy(map);
    Send(DeltaEventType::MissionStarted, "missionStarted");
    ToFirebase("MissionStarted", [level] { NKPGameProgression::FirebaseEvents::MissionStarted(level, parameters); });
}

void EventsController::OnMissionCompleted(const NKPParams& map) {
    parameters.Clear();
    if (_prefs) {
        // This stored value is what AddShortCommonParameters reads for the video events that
        // follow.
        _prefs->SetInt(StoredKeys::LastLevelCompleted.name, currentLevel);
        _prefs->Save();
    }
    AddCommonParameters();
    Copy(map);
    MarkNotFailed();
    Send(DeltaEventType::MissionCompleted, "missionCompleted");
    ToFirebase("MissionComplete", [] { NKPGameProgression::FirebaseEvents::MissionComplete(parameters); });
}

void EventsController::OnMissionFailed(const NKPParams& map) {
    parameters.Clear();
    AddCommonParameters();
    Copy(map);
    // Marked after the parameters are built, so the first failure of level 7 is still reported as
    // "new" and the next start of it as "retry".
    MarkFailed();
    Send(DeltaEventType::MissionFailed, "missionFailed");
    ToFirebase("MissionFailed", [] { NKPGameProgression::FirebaseEvents::MissionFailed(parameters); });
}

void EventsController::OnMissionAbandoned() {
    // Leaving a level right after failing it is not reported as a second loss; the shared
    // parameters stay untouched.
    if (lastEventSent == DeltaEventType::MissionFailed) return;
    parameters.Clear();
    AddCommonParameters();
    MarkFailed();
    Send(DeltaEventType::MissionAbandoned, "missionAbandoned");
    ToFirebase("MissionAbandoned", [] { NKPGameProgression::FirebaseEvents::MissionAbandoned(parameters); });
}

void EventsController::SendRv(const std::string& name, const NKPParams& map) {
    // Cleared so that nothing from the last mission event leaks into this one; the short set has
    // no missionStartedType.
    parameters.Clear();
    AddShortCommonParameters();
    Copy(map);
    Send(DeltaEventType::Uncontrolled, name);
}

void EventsController::OnRvLocation(const NKPParams& map) { SendRv("rvLocation", map); }
void EventsController::OnRvImpression(const NKPParams& map) { SendRv("rvImpression", map); }
void EventsController::OnRvWatched(const NKPParams& map) { SendRv("rvWatched", map); }

void EventsController::OnMultiplyGoldRequested() {
    parameters.Clear();
    // These button events carry only the current level, without the common parameters.
    parameters.Set("missionID", std::to_string(currentLevel));
    Send(DeltaEventType::DoubleCoinsRV, "doubleCoins");
}

void EventsController::OnSkipLevelRequested() {
    parameters.Clear();
    parameters.Set("missionID", std::to_string(currentLevel));
    Send(DeltaEventType::SkipLevelRV, "skipLevel");
}
