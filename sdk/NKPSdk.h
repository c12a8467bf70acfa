#pragma once

#include "sdk/NKPAdPresenter.h"
#include "sdk/NKPParams.h"
#include "sdk/NKPSettings.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

// What the game asked of the SDK so far, for tests and the debug tools to read.
struct NKPSdkActivity {
    struct ShowRequest {
        NKPAdFormat format = NKPAdFormat::Interstitial;
        std::string location;
        bool shown = false;  // false: refused, nothing will be called back
        bool operator==(const ShowRequest&) const = default;
    };
    // Analytics and Firebase mission events, as written to the analytics file.
    struct LoggedEvent {
        double time = 0.0;
        std::string kind;  // "event", "mission_started", "mission_complete", "mission_failed", "mission_abandoned"
        std::string name;  // the event's name; for mission events the mission id
        NKPParams params;
        int targets = -1;  // logged events only
    };
    // The end of a shown advert, as the SDK reported it to its caller (a report the settings keep
    // back is not here).
    struct AdvertEnd {
        NKPAdFormat format = NKPAdFormat::Interstitial;
        bool watched = false;  // rewarded videos: watched to the end; the other formats: true
        bool operator==(const AdvertEnd&) const = default;
    };
    struct DecisionPointCall {
        std::string decisionPoint;
        NKPParams parameters;
        double timeout = 0.0;
    };

    std::vector<ShowRequest> showRequests;  // interstitials, rewarded videos, promotion stands
    std::vector<AdvertEnd> advertEnds;      // in the order they were reported
    std::vector<LoggedEvent> events;
    std::vector<DecisionPointCall> decisionPointCalls;
    std::vector<std::string> nativeCampaignShows;  // locations asked for
    int bannerShows = 0;
    int bannerHides = 0;
    int backPresses = 0;
    int rateUsPopups = 0;
    int privacySettingsOpened = 0;
};

// Installs the SDK stand-in and lets tests steer it. Every NKP* operation answers from the state
// kept here; nothing moves until NKPCore::Setup has created the SDK's core object, whose per-frame
// update advances the SDK's clock by the engine's real (unscaled) frame time.
class NKPSdk {
public:
    // Makes `engine` the engine the SDK lives in and `settings` what it answers, starting from a
    // clean state. Analytics lines go to `analyticsPath` (truncated; none when empty). The engine
    // must stay alive until the next Install or Reset. Returns false, with `error` naming the file,
    // when the analytics file cannot be written; the SDK is then installed without it.
    static bool Install(engine::Engine& engine, NKPSettings settings, const std::string& analyticsPath,
                        std::string& error);
    static void Install(engine::Engine& engine, NKPSettings settings = {});
    // Back to "not installed": no engine, default settings, nothing pending, activity cleared. An SDK
    // core object left in an engine stops ticking. Subscriptions to the NKP* events are not touched:
    // they belong to their subscribers.
    static void Reset();
    static bool IsInstalled();

    // Full-screen adverts go through `presenter` (not owned) instead of closing by themselves; null
    // goes back to the timed outcome of the settings.
    static void SetAdPresenter(NKPAdPresenter* presenter);

    // Changes made here take effect at once for readiness, outcomes, remote values, answers and
    // consent. The start-up times (fetch, deltaDNA, the network schedule) are read at Setup.
    static NKPSettings& settings();
    // Switches the network now, as a change of the schedule would.
    static void SetOnline(bool online);

    static const NKPSdkActivity& activity();
    // Seconds on the SDK's clock since Setup.
    static double now();
};
