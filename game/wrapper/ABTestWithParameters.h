#pragma once

#include <string>

#include "engine/events/Event.h"
#include "game/services/FeaturesListConfig.h"
#include "game/wrapper/INKWAnalyticsServices.h"
#include "game/wrapper/SingletonCreate.h"

struct ABTestData;
class AbTestService;

// Applies the A/B answers' parameters to the feature list, the second answer's after the first's.
class ABTestWithParameters : public SingletonCreate<ABTestWithParameters> {
public:
    AbTestService* abTestService = nullptr;
    const ABTestData* testData = nullptr;
    FeaturesListConfig* featuresConfig = nullptr;
    engine::Event<ABTestGroup> OnABTestReady;

    std::string GetTestName() const;
    std::string GetTestName2() const;
    // The name of the first (or, with `second`, the second) test of the run's instance; empty without one.
    static std::string TestNameOf(bool second);

    void SetABParams(const FeaturesListConfig::KeyValuePairs* map);
    void SetABParams2(const FeaturesListConfig::KeyValuePairs* map);

protected:
    void Awake() override;
    void OnDestroy() override;
};
