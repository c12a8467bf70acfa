#pragma once

#include "engine/events/StaticEvent.h"
#include "sdk/NKPParams.h"

#include <functional>
#include <string>

// Receives a decision point's answer: the decision point and the answer map (null: no map).
using NKPDecisionHandler = std::function<void(const std::string& decisionPoint, const NKPAnswer& answer)>;

// Remote values, event logging to the analytics back-ends, and deltaDNA decision points.
class NKPAnalytics {
public:
    // Back-ends of LogEvent, combined as a mask.
    static constexpr int TargetNK = 1;
    static constexpr int TargetDeltaDna = 2;
    static constexpr int TargetFirebase = 4;

    // Raised once when the remote-config fetch has ended.
    static inline engine::StaticEvent<bool> OnRemoteFetchCompletedEvent{"NKPAnalytics.OnRemoteFetchCompletedEvent"};
    // Raised when the deltaDNA back-end reports whether it is ready.
    static inline engine::StaticEvent<bool> OnDeltaDnaReadyEvent{"NKPAnalytics.OnDeltaDnaReadyEvent"};

    static bool IsRemoteFetchComplete();
    // The fetched value of `key`; empty when there is none (or the fetch has not ended).
    static std::string GetStringValue(const std::string& key);
    static void LogEvent(int targets, const std::string& eventName, const NKPParams& eventParams, bool timed = false,
                         bool internal = false);
    // Asks deltaDNA; `onResponse` is called exactly once, on a later frame: with the answer, or with an
    // empty map when `timeoutSeconds` pass first (no time-out when it is 0 or less).
    static void CallDecisionPoint(const std::string& decisionPoint, const NKPParams& parameters,
                                  NKPDecisionHandler onResponse, float timeoutSeconds);
};
