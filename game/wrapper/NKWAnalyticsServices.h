#pragma once

#include "game/wrapper/INKWAnalyticsServices.h"

// The wrapper's analytics service: starts the events controller, which sends what the game reports,
// and logs events to the publisher's Firebase back-end. Its A/B interface answers from the group a
// tester picked ("Debug_AbGroup") or its own.
class NKWAnalyticsServices : public INKWAnalyticsServices {
public:
    bool useABTest = false;
    bool isABTestReady = false;
    ABTestGroup ActiveTestGroup = ABTestGroup::GroupA;

    void Initialize() override;
    void LogEvent(const std::string& eventName, const NKPParams& parameters) override;
    bool IsABActiveAndReady() const override { return true; }
    ABTestGroup GetActiveGroup() const override;
    void DebugSwitchGroup() override;

protected:
    void OnDestroy() override;
};
