/*
 * Ties the events controller to this component's lifetime and logs events to Firebase. Initialize
 * subscribes the controller to this object's events, and the controller calls back into LogEvent;
 * OnDestroy has to detach it, since it holds a pointer to this service.
 */
#include "game/wrapper/NKWAnalyticsServices.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StoredKeys.h"
#include "game/wrapper/EventsController.h"
#include "sdk/NKPAnalytics.h"

void NKWAnalyticsServices::Initialize() { EventsController::Initialize(*this, engine().service<engine::PrefsStore>()); }

void NKWAnalyticsServices::OnDestroy() { EventsController::Shutdown(); }

void NKWAnalyticsServices::LogEvent(const std::string& eventName, const NKPParams& parameters) {
    try {
        NKPAnalytics::LogEvent(NKPAnalytics::TargetFirebase, eventName, parameters, false, false);
        std::string lines;
        for (const NKPParam& p : parameters) lines += (lines.empty() ? "" : "\n") + p.key + ": " + NKPValueText(p.value);
        engine::Log("DDNA Event: " + eventName + " params:\n " + lines);
    } catch (const std::exception& e) {
        engine::LogError(std::string("NKWAnalyticsServices:: exception while logging '") + eventName + "': " + e.what());
    }
}

ABTestGroup NKWAnalyticsServices::GetActiveGroup() const {
    const auto* prefs = engine().service<engine::PrefsStore>();
    const int debug = prefs ? StoredKeys::Read(*prefs, StoredKeys::DebugAbGroup) : -1;
    // -1 means no group was picked. Other values wrap into 0 to 5, negatives included: 7 gives 1
    // (GroupA) and -2 gives 4 (GroupD).
    if (debug != -1) return static_cast<ABTestGroup>(((debug % kABTestGroups) + kABTestGroups) % kABTestGroups);
    return ActiveTestGroup;
}

void NKWAnalyticsServices::DebugSwitchGroup() {
    // Wraps from GroupAll (5) back to Control (0). A stored debug group still takes precedence in
    // GetActiveGroup.
    ActiveTestGroup = static_cast<ABTestGroup>((static_cast<int>(ActiveTestGroup) + 1) % kABTestGroups);
    OnABDebugToggle.Raise();
}
