#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "sdk/NKPParams.h"

#include <string>

// The A/B test groups a player can be in.
enum class ABTestGroup { Control = 0, GroupA = 1, GroupB = 2, GroupC = 3, GroupD = 4, GroupAll = 5 };
inline constexpr int kABTestGroups = 6;

// The analytics service. The game reports its missions and rewarded-video offers by raising the
// service's own events with a parameter map; the service adds what every event carries and sends them.
class INKWAnalyticsServices : public engine::Component {
public:
    engine::Event<> OnABDebugToggle;
    engine::Event<int, const NKPParams&> MissionStarted;
    engine::Event<const NKPParams&> MissionCompleted;
    engine::Event<const NKPParams&> MissionFailed;
    engine::Event<> MissionAbandoned;
    engine::Event<const NKPParams&> RvLocation;
    engine::Event<const NKPParams&> RvImpression;
    engine::Event<const NKPParams&> RvWatched;

    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName, const NKPParams& parameters) = 0;
    virtual bool IsABActiveAndReady() const = 0;
    virtual ABTestGroup GetActiveGroup() const = 0;
    virtual void DebugSwitchGroup() = 0;
};
