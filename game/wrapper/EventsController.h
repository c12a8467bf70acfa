#pragma once

#include "game/wrapper/DeltaEventType.h"
#include "sdk/NKPParams.h"

#include <string>

namespace engine {
class PrefsStore;
}
class INKWAnalyticsServices;

// Turns the analytics service's mission and rewarded-video events into what the publisher's back-ends
// receive: the common mission parameters first, then the game's own; mission events go to Firebase's
// game-progression calls, the rest to the event log. It remembers the last kind of event sent, so a
// kind is not sent twice in a row, and whether the stage being played was failed before, so its next
// attempt is a "retry". One per run: class-wide state, started by the analytics service.
class EventsController {
public:
    static inline int currentLevel = 0;
    static inline int levelFailed = 0;
    static inline bool isLevelFailed = false;
    static inline DeltaEventType lastEventSent = DeltaEventType::Default;
    static inline NKPParams parameters;

    // Listens to `service`'s events and to the skip buttons until Shutdown; `prefs` keeps
    // "lastLevelCompleted". Both must outlive the subscription.
    static void Initialize(INKWAnalyticsServices& service, engine::PrefsStore* prefs);
    static void Shutdown();
    // Back to the state of a new run (tests).
    static void ResetForTests();

    // The service's events.
    static void OnMissionStarted(int level, const NKPParams& map);
    static void OnMissionCompleted(const NKPParams& map);
    static void OnMissionFailed(const NKPParams& map);
    static void OnMissionAbandoned();
    static void OnRvLocation(const NKPParams& map);
    static void OnRvImpression(const NKPParams& map);
    static void OnRvWatched(const NKPParams& map);
    static void OnMultiplyGoldRequested();
    static void OnSkipLevelRequested();

private:
    static void AddCommonParameters();
    static void AddShortCommonParameters();
    static void Copy(const NKPParams& map);
    static void MarkFailed();
    static void MarkNotFailed();
    static void Send(DeltaEventType type, const std::string& name);
    static void SendRv(const std::string& name, const NKPParams& map);

    static inline INKWAnalyticsServices* _service = nullptr;
    static inline engine::PrefsStore* _prefs = nullptr;
};
