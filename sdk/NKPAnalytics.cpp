/*
 * Serves analytics calls out of the shared NKPState. Remote values and decision answers come from
 * its settings, and events and decision calls are recorded in it. Its scheduler delivers the
 * answers, so a decision handler runs after CallDecisionPoint has returned.
 */
#include "sdk/NKPAnalytics.h"

#include "sdk/NKPState.h"

#include <nlohmann/json.hpp>

#include <memory>

bool NKPAnalytics::IsRemoteFetchComplete() { return NKPState::Get().run.fetchComplete; }

std::string NKPAnalytics::GetStringValue(const std::string& key) {
    const NKPState& s = NKPState::Get();
    if (!s.run.fetchComplete) return {};
    auto it = s.settings.remoteValues.find(key);
    return it == s.settings.remoteValues.end() ? std::string() : it->second;
}

void NKPAnalytics::LogEvent(int targets, const std::string& eventName, const NKPParams& eventParams, bool timed,
                            bool internal) {
    NKPState::Get().LogAnalytics("event", eventName, eventParams, targets, timed, internal);
}

void NKPAnalytics::CallDecisionPoint(const std::string& decisionPoint, const NKPParams& parameters,
                                     NKPDecisionHandler onResponse, float timeoutSeconds) {
    NKPState& s = NKPState::Get();
    s.activity.decisionPointCalls.push_back({decisionPoint, parameters, timeoutSeconds});
    const std::uint64_t token = s.nextToken++;
    s.run.openDecisions.insert(token);
    // The answer and the time-out race; whichever comes first closes the call.
    auto respond = [token, decisionPoint, onResponse = std::move(onResponse)](const NKPAnswer& answer) {
        // The token is in the set only while the call is open. Erasing it yields 0 for whichever
        // response comes second, which then stops here.
        if (NKPState::Get().run.openDecisions.erase(token) == 0) return;
        if (onResponse) onResponse(decisionPoint, answer);
    };
    static const auto kEmpty = std::make_shared<const NKPAnswer>(NKPAnswer::object());
    static const auto kNone = std::make_shared<const NKPAnswer>(nullptr);
    std::shared_ptr<const NKPAnswer> answer = kEmpty;  // a decision point with no campaign
    // A configured entry replaces the default: `never` gives a null pointer, so no answer is
    // scheduled and only a time-out can close the call; an entry without an answer gives a JSON
    // null.
    if (auto it = s.settings.decisionAnswers.find(decisionPoint); it != s.settings.decisionAnswers.end())
        answer = it->second.never ? nullptr : it->second.answer ? it->second.answer : kNone;
    // With an answer due after 2 seconds and a time-out of 5, the handler gets the answer at 2 and
    // the time-out does nothing. With the answer due after 8, it gets the empty map at 5.
    if (answer) s.scheduler.After(s.settings.decisionAnswerAfter, [respond, answer] { respond(*answer); });
    if (timeoutSeconds > 0.0f) s.scheduler.After(timeoutSeconds, [respond] { respond(*kEmpty); });
}
