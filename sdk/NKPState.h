#pragma once

// Inside of the SDK stand-in: the one state every NKP* class answers from. Not for the game.

#include "sdk/NKPAdPresenter.h"
#include "sdk/NKPAnalyticsLog.h"
#include "sdk/NKPScheduler.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace engine {
class Engine;
}
class NKPCoreClock;

struct NKPState {
    static NKPState& Get();

    // What one installed run changes; Reset puts back a fresh copy.
    struct Run {
        NKPCoreClock* core = nullptr;  // the component on the core object, while it lives
        std::int64_t setupFrame = -1;  // the engine frame Setup ran in (the clock starts after it)
        bool setUp = false;            // Setup has run once: the start-up times are scheduled
        bool online = true;
        bool fetchComplete = false;
        bool bannerShown = false;
        bool bannerReportPending = false;  // one status report per frame, of the state it ends in
        bool nativeShown = false;
        int mission = 0;                         // the mission last started, for the later mission events
        std::array<std::uint64_t, 3> showing{};  // per NKPAdFormat: the advert on screen, 0 when none
        std::set<std::uint64_t> openDecisions;   // decision-point calls not answered yet
    };

    engine::Engine* engine = nullptr;
    NKPSettings settings;
    NKPAdPresenter* presenter = nullptr;
    NKPSdkActivity activity;
    NKPAnalyticsLog analytics;
    NKPScheduler scheduler;
    Run run;
    // Never reset, so a late report for an advert or answer of an earlier run matches nothing.
    std::uint64_t nextToken = 1;

    void Reset();
    void SetOnline(bool online);
    // The network as the SDK sees it: its own setting when the settings give one, else the device's.
    bool Online() const;
    // The device's reachability follows the simulated network, so the game's own network check and
    // the SDK agree.
    void PinReachability() const;
    double RealTime() const;
    // Schedules what Setup starts: the fetch, the deltaDNA report, the network schedule.
    void ScheduleStartUp();

    bool AdvertReady(NKPAdFormat format) const;
    // Shows an advert when ready and later calls `closed(watched)` exactly once, unless its settings
    // say it never calls back; refused shows never call back. Returns whether it was shown.
    bool ShowAdvert(NKPAdFormat format, const std::string& location, std::function<void(bool)> closed);
    // The same for formats whose caller only learns that the screen closed.
    bool ShowAdvert(NKPAdFormat format, const std::string& location, std::function<void()> closed);
    void LogAnalytics(const char* kind, std::string name, const NKPParams& params, int targets, bool timed,
                      bool internal);
};
