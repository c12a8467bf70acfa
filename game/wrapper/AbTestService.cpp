/*
 * Requests two A/B decision points one after the other and hands the parameters of their answers
 * to listeners. The ready report from NKPAnalytics starts the first request, at most once per
 * instance; the first answer is stored and raised through SetGroup, and the same callback then
 * sends the second request. ParametersOf converts both answers. Listeners of the first event can
 * get a filled map, an empty one or null, so they have to tell these apart.
 */
#include "game/wrapper/AbTestService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/LogText.h"
#include "game/wrapper/ABTestWithParameters.h"
#include "sdk/NKPAnalytics.h"

void AbTestService::Say(const std::string& text) { engine::Log(std::string(LOG_TAG) + text); }

void AbTestService::Awake() {
    Say("Awake");
    // A duplicate leaves before it subscribes, so one ready report cannot start two rounds of
    // requests.
    if (_instance && _instance != this) {
        scene().Destroy(*this);
        return;
    }
    _instance = this;
    engine().DontDestroyOnLoad(gameObject());
    NKPAnalytics::OnDeltaDnaReadyEvent.Subscribe(this, &AbTestService::OnDeltaDnaReadyEvent);
}

void AbTestService::OnDestroy() {
    NKPAnalytics::OnDeltaDnaReadyEvent.Unsubscribe(this, &AbTestService::OnDeltaDnaReadyEvent);
    // The check keeps the destruction of a duplicate from clearing the pointer to the instance in
    // use.
    if (_instance == this) _instance = nullptr;
}

void AbTestService::OnDeltaDnaReadyEvent(bool isDeltaDnaReady) {
    const auto* prefs = engine().service<engine::PrefsStore>();
    const bool obtained = prefs && !prefs->GetString(ABTEST_GROUP_KEY, "").empty();
    Say("NK_DEBUG:: OnDeltaDnaReadyEvent -> isDeltaDnaReady = " + LogText(isDeltaDnaReady) +
        ", IsAbTestGroupObtained = " + LogText(obtained) + ", hasRequestedAbTestGroup = " +
        LogText(hasRequestedAbTestGroup));
    // Not ready counts as an answer without parameters: listeners get an empty map, not null. The
    // request flag stays unset, so a later ready report still sends the request.
    if (!isDeltaDnaReady) {
        const FeaturesListConfig::KeyValuePairs none;
        SetGroup("", &none);
        return;
    }
    if (hasRequestedAbTestGroup) return;
    // Set before the request goes out, so another ready report does not repeat it while the answer
    // is pending.
    hasRequestedAbTestGroup = true;
    Say("OnDeltaDnaReadyEvent -> RequestAbTestGroup");
    RequestAbTestGroup();
}

std::optional<FeaturesListConfig::KeyValuePairs> AbTestService::ParametersOf(const NKPAnswer& parameters) {
    if (!parameters.is_object()) return std::nullopt;
    FeaturesListConfig::KeyValuePairs out;
    // Each value is tested before it is read, because a JSON get of the wrong type throws. For
    // {"a": true, "b": 3, "c": [1]} the result holds a = true and b = 3.0, and c is only logged.
    for (const auto& [key, value] : parameters.items()) {
        if (value.is_boolean())
            out[key] = value.get<bool>();
        else if (value.is_string())
            out[key] = value.get<std::string>();
        else if (value.is_number())
            out[key] = value.get<double>();
        else
            Say("parameter " + key + " is neither a text, a boolean nor a number: left out");
    }
    return out;
}

void AbTestService::RequestAbTestGroup() {
    const std::string name = ABTestWithParameters::TestNameOf(false);
    Say(std::string("RequestAbTestGroup -> DECISION_POINT = ") + DECISION_POINT + ", TEST_NAME = " + name);
    NKPAnalytics::CallDecisionPoint(
        DECISION_POINT, NKPParams{{"testName", name}},
        [this](const std::string&, const NKPAnswer& response) {
            if (response.is_object() && response.contains("parameters")) {
                const auto map = ParametersOf(response["parameters"]);
                SetGroup("parametersGroup", map ? &*map : nullptr);
            } else {
                const FeaturesListConfig::KeyValuePairs none;
                SetGroup("", &none);
            }
            // Runs in both branches, so the second request follows the first answer even when that
            // one had no parameters.
            RequestSecondDecisionPoint();
        },
        kTimeoutSeconds);
}

void AbTestService::SetGroup(const std::string& value, const FeaturesListConfig::KeyValuePairs* map) {
    if (auto* prefs = engine().service<engine::PrefsStore>()) {
        prefs->SetString(ABTEST_GROUP_KEY, value);
        prefs->SetInt(ABTEST_CURRENT_VERSION_KEY, ABTEST_VERSION);
        prefs->Save();
    }
    // Raised even without a preference store. The map belongs to the caller's stack, so a listener
    // must not keep the pointer after the call.
    OnAbTestParamsReceived.Raise(map);
}

void AbTestService::RequestSecondDecisionPoint() {
    const std::string name2 = ABTestWithParameters::TestNameOf(true);
    Say(std::string("RequestAbTestGroup -> DECISION_POINT = ") + DECISION_POINT2 + ", TEST_NAME = " + name2);
    Say("(ABTEST) SendDecisionPoint2");
    NKPAnalytics::CallDecisionPoint(
        DECISION_POINT2, NKPParams{{"testName", name2}},
        [this](const std::string&, const NKPAnswer& response) {
            // Unlike the first answer, one without parameters raises nothing here.
            if (!response.is_object() || !response.contains("parameters")) return;
            Say("SetAbTestGroup2");
            const auto map = ParametersOf(response["parameters"]);
            OnAbTestParamsReceived2.Raise(map ? &*map : nullptr);
        },
        kTimeoutSeconds);
}
