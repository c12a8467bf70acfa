#pragma once

#include "sdk/NKPParams.h"

// Progress events of the publisher's game-progression module.
class NKPGameProgression {
public:
    // Firebase mission events. The later three belong to the mission last started.
    class FirebaseEvents {
    public:
        static void MissionStarted(int missionID, const NKPParams& additionalParams = {});
        static void MissionComplete(const NKPParams& additionalParams = {});
        static void MissionFailed(const NKPParams& additionalParams = {});
        static void MissionAbandoned(const NKPParams& additionalParams = {});
    };
};
