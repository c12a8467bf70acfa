/*
 * Waits for the SDK's remote values and declares them ready, either when the fetch-completed event
 * arrives or when a once-a-second poll finds the fetch done or its time used up. Both paths end in
 * SetRemoteReady, which calls SetFeatures on the feature record before it raises OnRemoteReady.
 * The ready flag is static, so it is shared program-wide and outlasts the component.
 */
#include "game/services/RemoteConfigHelper.h"

#include "engine/platform/Log.h"
#include "game/services/LogText.h"
#include "game/services/RemoteConfig.h"
#include "sdk/NKPAnalytics.h"

#include <cstdio>

namespace {
std::string Number(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}
}  // namespace

void RemoteConfigHelper::Awake() {
    // Kept for the whole run: this object survives scene changes, and a late fetch is still applied.
    NKPAnalytics::OnRemoteFetchCompletedEvent.Subscribe(this, &RemoteConfigHelper::OnRemoteConfigReady);
    StartRoutine(TimeOutRemoteConfig(RemoteTimeOut));
}

void RemoteConfigHelper::OnDestroy() {
    NKPAnalytics::OnRemoteFetchCompletedEvent.Unsubscribe(this, &RemoteConfigHelper::OnRemoteConfigReady);
}

// Each pass that has to wait starts a new routine with one second less. With a limit of 4 the
// checks see 4, 3, 2, 1 and 0, and the last one gives up. The fetch is tested before the time, so
// one that completes in the final second still counts as fetched.
engine::Routine RemoteConfigHelper::TimeOutRemoteConfig(float remainingTime) {
    if (NKPAnalytics::IsRemoteFetchComplete()) {
        engine::Log("RemoteConfigHelper::  Remote ready remaining time: " + Number(remainingTime));
        SetRemoteReady();
        co_return;
    }
    if (remainingTime <= 0.0f) {
        engine::Log("RemoteConfigHelper:: OnRemoteConfigTimeout");
        SetRemoteReady();
        co_return;
    }
    co_await engine::WaitSeconds(1.0);
    StartRoutine(TimeOutRemoteConfig(remainingTime - 1.0f));
}

// The argument is only logged: false leads to the ready state just as true does.
void RemoteConfigHelper::OnRemoteConfigReady(bool isReady) {
    engine::Log("RemoteConfigHelper:: RemoteConfig: OnRemoteConfigReady - " + LogText(isReady));
    SetRemoteReady();
}

// Can run more than once, for example at the timeout and again on a late fetch, so listeners of
// OnRemoteReady must accept repeats.
void RemoteConfigHelper::SetRemoteReady() {
    isRemoteReady = true;
    if (remoteFeatures) remoteFeatures->SetFeatures();
    OnRemoteReady.Raise(isRemoteReady);
}

bool RemoteConfigHelper::GetBool(const std::string& key, bool defaultVal) {
    engine::Log("RemoteConfigHelper:: SetDefaultConfig:: Enter");
    const std::string text = NKPAnalytics::GetStringValue(key);
    if (text.empty()) {
        engine::LogWarning("RemoteConfigHelper:: Can't find firebase value for key " + key +
                           ", returning default value (" + LogText(defaultVal) + ")");
        return defaultVal;
    }
    if (auto parsed = ParseBoolText(text)) {
        engine::Log("RemoteConfigHelper:: Returning remote bool value : " + key + " , " + LogText(*parsed));
        return *parsed;
    }
    // Text that ParseBoolText turns down can still be a numeric flag; anything other than these
    // two falls through to the default.
    if (text == "1" || text == "0") {
        engine::Log("RemoteConfigHelper:: Returning remote string value : " + key + " , " + text);
        return text == "1";
    }
    engine::LogWarning("RemoteConfigHelper:: Can't parse firebase value " + text + " for key " + key +
                       ", returning default value (" + LogText(defaultVal) + ")");
    engine::Log("RemoteConfigHelper:: SetDefaultConfig:: Exit: Key = " + key + " Value =" + LogText(defaultVal));
    return defaultVal;
}
