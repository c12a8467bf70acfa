/*
 * Passes parameters from the A/B test service on its object to the features config, and gives out
 * the two test names. Awake subscribes to two parameter events; both hand their map to the config,
 * but only the first raises OnABTestReady. The names come from testData and are empty without it.
 */
#include "game/wrapper/ABTestWithParameters.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/wrapper/ABTestData.h"
#include "game/wrapper/AbTestService.h"

void ABTestWithParameters::Awake() {
    // An instance for which SingletonAwake returns false does not subscribe.
    if (!SingletonAwake()) return;
    abTestService = gameObject().GetComponent<AbTestService>();
    if (!abTestService) return;
    abTestService->OnAbTestParamsReceived.Subscribe(this, &ABTestWithParameters::SetABParams);
    abTestService->OnAbTestParamsReceived2.Subscribe(this, &ABTestWithParameters::SetABParams2);
}

void ABTestWithParameters::OnDestroy() {
    if (abTestService) {
        abTestService->OnAbTestParamsReceived.Unsubscribe(this, &ABTestWithParameters::SetABParams);
        abTestService->OnAbTestParamsReceived2.Unsubscribe(this, &ABTestWithParameters::SetABParams2);
    }
    // Outside the service check, so the singleton's own cleanup runs even when no service was
    // found.
    SingletonCreate::OnDestroy();
}

std::string ABTestWithParameters::GetTestName() const {
    const std::string name = testData ? testData->testName : "";
    engine::Log("----------------------- " + name);
    return name;
}

std::string ABTestWithParameters::GetTestName2() const {
    const std::string name = testData ? testData->testName2 : "";
    engine::Log("----------------------- " + name);
    return name;
}

std::string ABTestWithParameters::TestNameOf(bool second) {
    const ABTestWithParameters* self = instanceOrNull();
    // Lets callers ask for a name when no instance exists; they get an empty one.
    if (!self) return "";
    return second ? self->GetTestName2() : self->GetTestName();
}

void ABTestWithParameters::SetABParams(const FeaturesListConfig::KeyValuePairs* map) {
    engine::Log("----------------------- SetABParams");
    if (featuresConfig) featuresConfig->SetConfigFromKeyValuePairs(map);
    // Raised after the config has been handed the map, so listeners run after that step, and also
    // when there is no config. The group is Control whatever the map holds.
    OnABTestReady.Raise(ABTestGroup::Control);
}

void ABTestWithParameters::SetABParams2(const FeaturesListConfig::KeyValuePairs* map) {
    engine::Log("----------------------- SetABParams2");
    if (featuresConfig) featuresConfig->SetConfigFromKeyValuePairs(map);
}
