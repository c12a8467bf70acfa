#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/services/FeaturesListConfig.h"
#include "sdk/NKPParams.h"

// Asks the publisher's deltaDNA back-end, once it reports ready, the game's two A/B decision points in
// turn; each answer's parameters go out through the service's events (ABTestWithParameters applies them
// to the feature list). Whether the first answer carried parameters is stored on the device. One per
// run, on the wrapper's object.
class AbTestService : public engine::Component {
public:
    static constexpr int ABTEST_VERSION = 1;
    static constexpr const char* DECISION_POINT = "needGLD";
    static constexpr const char* DECISION_POINT2 = "abTestOnSessionStart";
    static constexpr const char* ABTEST_GROUP_KEY = "abtest_group";
    static constexpr const char* ABTEST_CURRENT_VERSION_KEY = "abtest_version";
    static constexpr const char* LOG_TAG = "NK_DEBUG:: ABTEST:: ";
    static constexpr float kTimeoutSeconds = 5.0f;

    bool hasRequestedAbTestGroup = false;
    // The answer's parameters; null when the answer's "parameters" is not a map.
    engine::Event<const FeaturesListConfig::KeyValuePairs*> OnAbTestParamsReceived;
    engine::Event<const FeaturesListConfig::KeyValuePairs*> OnAbTestParamsReceived2;

    static AbTestService* Instance() { return _instance; }

    void OnDeltaDnaReadyEvent(bool isDeltaDnaReady);
    // The parameters of a decision point's answer as the feature list takes them: texts, booleans and
    // numbers; anything else is left out (with a log line). Null when `parameters` is not a map.
    static std::optional<FeaturesListConfig::KeyValuePairs> ParametersOf(const NKPAnswer& parameters);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RequestAbTestGroup();
    void RequestSecondDecisionPoint();
    void SetGroup(const std::string& value, const FeaturesListConfig::KeyValuePairs* map);
    static void Say(const std::string& text);

    static inline AbTestService* _instance = nullptr;
};
