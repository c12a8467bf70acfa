/*
 * Logs mission events through LogMission, which names each line after the mission id held in the
 * shared state. MissionStarted sets that id, so it has to come before the other three.
 */
#include "sdk/NKPGameProgression.h"

#include "sdk/NKPState.h"

namespace {
void LogMission(const char* kind, const NKPParams& params) {
    NKPState& s = NKPState::Get();
    s.LogAnalytics(kind, std::to_string(s.run.mission), params, -1, false, false);
}
}  // namespace

void NKPGameProgression::FirebaseEvents::MissionStarted(int missionID, const NKPParams& additionalParams) {
    // Stored before logging, so MissionStarted(3) already writes its own line under "3".
    NKPState::Get().run.mission = missionID;
    LogMission("mission_started", additionalParams);
}

void NKPGameProgression::FirebaseEvents::MissionComplete(const NKPParams& additionalParams) {
    LogMission("mission_complete", additionalParams);
}

void NKPGameProgression::FirebaseEvents::MissionFailed(const NKPParams& additionalParams) {
    LogMission("mission_failed", additionalParams);
}

void NKPGameProgression::FirebaseEvents::MissionAbandoned(const NKPParams& additionalParams) {
    LogMission("mission_abandoned", additionalParams);
}
