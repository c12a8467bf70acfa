#include "sdk/NKPState.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "sdk/NKPAnalytics.h"

namespace {

// Slack for sums of frame times: with readyAfter 3, a clock at 2.9999995 already counts as 3.
constexpr double kTolerance = 1e-6;

const char* OwnerName(NKPAdFormat format) {
    switch (format) {
        case NKPAdFormat::Interstitial:
            return "NKPInterstitials";
        case NKPAdFormat::Rewarded:
            return "NKPRewardedAds";
        case NKPAdFormat::Promotion:
            return "NKPPromotion";
    }
    return "NKP";
}

const NKPSettings::Advert& AdvertSettings(const NKPSettings& s, NKPAdFormat format) {
    switch (format) {
        case NKPAdFormat::Interstitial:
            return s.interstitials;
        case NKPAdFormat::Rewarded:
            return s.rewardedAds;
        case NKPAdFormat::Promotion:
            return s.promotion;
    }
    return s.interstitials;
}

// The enumerator's value indexes run.showing, which has three entries, so it must stay within 0 to
// 2.
std::size_t Slot(NKPAdFormat format) { return static_cast<std::size_t>(format); }

}  // namespace

NKPState& NKPState::Get() {
    static NKPState state;
    return state;
}

// The engine and presenter pointers are dropped, not deleted. Fresh settings also clear
// networkGiven, so Online can follow the device again.
void NKPState::Reset() {
    engine = nullptr;
    settings = NKPSettings{};
    presenter = nullptr;
    activity = NKPSdkActivity{};
    analytics.Close();
    scheduler.Reset();
    run = Run{};
}

void NKPState::SetOnline(bool online) {
    if (run.online != online) engine::Log(std::string("NKPCore:: network ") + (online ? "online" : "offline"));
    // Both this and networkGiven must be set before PinReachability, which returns early without
    // the flag and pins whatever run.online holds.
    run.online = online;
    settings.networkGiven = true;  // switched on purpose: from now on the SDK's network counts
    PinReachability();
}

bool NKPState::Online() const {
    if (!settings.networkGiven && engine)
        if (auto* reachability = engine->service<engine::Reachability>()) return reachability->isReachable();
    // Reached when the settings give a network, and also when there is no engine or no
    // reachability service to ask.
    return run.online;
}

void NKPState::PinReachability() const {
    if (!engine || !settings.networkGiven) return;
    if (auto* reachability = engine->service<engine::Reachability>())
        reachability->SetOverride(run.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
}

double NKPState::RealTime() const { return engine ? engine->time().realtimeSinceStartup() : 0.0; }

void NKPState::ScheduleStartUp() {
    if (settings.fetchCompletesAfter)
        scheduler.After(*settings.fetchCompletesAfter, [] {
            // Set before the event is raised, so a listener that checks the flag sees the fetch as
            // complete.
            Get().run.fetchComplete = true;
            engine::Log("NKPAnalytics:: remote fetch completed");
            NKPAnalytics::OnRemoteFetchCompletedEvent.Raise(true);
        });
    if (settings.deltaDnaReportAfter)
        scheduler.After(*settings.deltaDnaReportAfter,
                        [] { NKPAnalytics::OnDeltaDnaReadyEvent.Raise(Get().settings.deltaDnaReady); });
    // The online value is copied into the callback, which therefore doesn't depend on the
    // settings' vector still existing when it runs.
    for (const NKPSettings::NetworkChange& change : settings.networkSchedule)
        scheduler.After(change.at, [online = change.online] { Get().SetOnline(online); });
}

bool NKPState::AdvertReady(NKPAdFormat format) const {
    const NKPSettings::Advert& a = AdvertSettings(settings, format);
    // Nothing fills while offline, and an advert on screen is no longer available.
    return run.setUp && Online() && a.ready && scheduler.now() + kTolerance >= a.readyAfter &&
           run.showing[Slot(format)] == 0;
}

bool NKPState::ShowAdvert(NKPAdFormat format, const std::string& location, std::function<void(bool)> closed) {
    const bool ready = AdvertReady(format);
    activity.showRequests.push_back({format, location, ready});
    // Every request goes to the log with the analytics, so a run's adverts can be read beside its events.
    const NKPParams request{{"format", std::string(OwnerName(format))}, {"shown", ready}};
    analytics.Write({RealTime(), "advert", location, &request});
    if (!ready) {
        engine::Log(std::string(OwnerName(format)) + ":: Show: not ready at " + location);
        return false;
    }
    // Tokens start at 1, so none of them equals the 0 that marks a free slot. If advert 4 outlives
    // a Reset, its slot holds 0 or a later token, and its finish does nothing.
    const std::uint64_t token = nextToken++;
    run.showing[Slot(format)] = token;
    auto finish = [format, token, closed = std::move(closed)](bool watched) {
        NKPState& s = Get();
        if (s.run.showing[Slot(format)] != token) return;  // already closed, or the SDK was reset since
        // Freed before the caller is told, so the callback may show the same format again and a
        // repeated finish stops at the check above.
        s.run.showing[Slot(format)] = 0;
        if (!AdvertSettings(s.settings, format).callsBack) {
            engine::Log(std::string(OwnerName(format)) + ":: closed without calling back");
            return;
        }
        s.activity.advertEnds.push_back({format, watched});
        if (closed) closed(watched);
    };
    const double duration = AdvertSettings(settings, format).duration;
    if (presenter) {
        presenter->Present({format, location, duration}, std::move(finish));
    } else {
        // Without a presenter the outcome is fixed now, at the show; only a rewarded video can end
        // unwatched. callsBack, by contrast, is read at the close.
        const bool watched =
            format != NKPAdFormat::Rewarded || settings.rewardedOutcome == NKPSettings::RewardedOutcome::Watched;
        scheduler.After(duration, [finish = std::move(finish), watched] { finish(watched); });
    }
    return true;
}

bool NKPState::ShowAdvert(NKPAdFormat format, const std::string& location, std::function<void()> closed) {
    return ShowAdvert(format, location, std::function<void(bool)>([closed = std::move(closed)](bool) {
                          if (closed) closed();
                      }));
}

void NKPState::LogAnalytics(const char* kind, std::string name, const NKPParams& params, int targets, bool timed,
                            bool internal) {
    // Throws before anything is recorded, so a failed call leaves no trace in the log or in
    // activity.events.
    if (settings.analyticsFails) throw std::runtime_error("the analytics back-end failed");
    const double time = RealTime();
    // Must come before the push_back below, which moves name away.
    analytics.Write({time, kind, name, &params, targets, timed, internal});
    activity.events.push_back({time, kind, std::move(name), params, targets});
}
