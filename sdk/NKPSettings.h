#pragma once

#include "sdk/NKPParams.h"
#include "sdk/NKPPrivacySettings.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the SDK stand-in answers, read from a JSON file. Times are seconds of real time since
// NKPCore::Setup. A field that is absent keeps the default below, which is what a build without the
// publisher's services would see: online, no remote values and no fetch, no adverts, no banner, no
// deltaDNA, consent not needed. Layout (every field optional; comments are allowed):
//
//   {
//     "network":        {"online": true, "schedule": [{"at": 30, "online": false}]},
//     "remoteConfig":   {"fetchCompletesAfter": 1.5, "values": {"mid_interstitial": "true"}},
//     "interstitials":  {"ready": true, "readyAfter": 0, "duration": 3},
//     "rewardedAds":    {"ready": true, "readyAfter": 0, "duration": 5, "outcome": "watched",
//                        "callsBack": true},
//     "promotion":      {"ready": true, "readyAfter": 0, "duration": 2},
//     "banners":        {"height": 150},
//     "backPressConsumed": false,
//     "consent": "NE",
//     "deltaDna":       {"ready": true, "reportAfter": 0.5},
//     "decisionPoints": {"answerAfter": 0.25,
//                        "answers": {"needGLD": {"parameters": {"x": true}}, "abTestOnSessionStart": "never"}},
//     "nativeCampaign": {"available": true},
//     "analytics":      {"fails": false}
//   }
//
// fetchCompletesAfter and reportAfter: null (or absent) means never. outcome: "watched" or
// "closed_early". callsBack (any advert): false has a shown advert close without ever calling the
// game back, as a broken SDK loses its callbacks. consent: UA, NPA, PA, NE or UNKNOWN. A decision-point
// answer is a map, null (the handler gets no map) or "never" (only the caller's time-out answers, with
// an empty map); a decision point not listed is answered with an empty map. analytics.fails: every
// event log and Firebase mission call throws, as a broken back-end would (the game must play on).
struct NKPSettings {
    struct NetworkChange {
        double at = 0.0;
        bool online = true;
        bool operator==(const NetworkChange&) const = default;
    };
    // One full-screen format: interstitials, rewarded videos, the cross-promotion stand.
    struct Advert {
        bool ready = false;
        double readyAfter = 0.0;  // not ready before this, even when `ready`
        double duration = 0.0;    // a shown advert closes after this (0: on the next frame)
        bool callsBack = true;    // false: it closes, but the caller never hears of it
    };
    enum class RewardedOutcome { Watched, ClosedEarly };
    struct DecisionAnswer {
        bool never = false;
        std::shared_ptr<const NKPAnswer> answer;  // an object or null (unset: null), ignored when `never`
    };

    // Whether the file says anything about the network. When it does, its network is the device's
    // network for the whole game; when not, the SDK goes by the device's own report.
    bool networkGiven = false;
    bool online = true;
    std::vector<NetworkChange> networkSchedule;  // in time order
    std::optional<double> fetchCompletesAfter;   // none: the fetch never completes
    std::map<std::string, std::string> remoteValues;
    Advert interstitials;
    Advert rewardedAds;
    RewardedOutcome rewardedOutcome = RewardedOutcome::Watched;
    Advert promotion;
    int bannerHeight = 0;  // 0: no banner to show
    bool backPressConsumed = false;
    NKPPrivacySettings::ConsentType consent = NKPPrivacySettings::ConsentType::NE;
    bool deltaDnaReady = false;
    std::optional<double> deltaDnaReportAfter;  // none: deltaDNA never reports
    double decisionAnswerAfter = 0.0;
    std::map<std::string, DecisionAnswer> decisionAnswers;
    bool nativeCampaignAvailable = false;
    bool analyticsFails = false;

    // Reads a settings file. On failure returns nothing and sets `error` to one line that names the
    // file and, for bad content, the field.
    static std::optional<NKPSettings> Load(const std::string& path, std::string& error);
    // The same from text; `source` names it in messages.
    static std::optional<NKPSettings> Parse(const std::string& text, const std::string& source, std::string& error);
};
