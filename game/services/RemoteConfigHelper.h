#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/time/Routine.h"

#include <string>

struct RemoteConfig;

// Fetches the remote value of every feature at start-up and declares remote configuration ready once
// the fetch has ended, or after RemoteTimeOut seconds with whatever the SDK has by then.
class RemoteConfigHelper : public engine::Component {
public:
    static inline engine::StaticEvent<bool> OnRemoteReady{"RemoteConfigHelper.OnRemoteReady"};

    RemoteConfig* remoteFeatures = nullptr;
    float RemoteTimeOut = 4.0f;

    static bool IsRemoteReady() { return isRemoteReady; }
    // The remote boolean for `key`, or `defaultVal` when the SDK has no usable value.
    static bool GetBool(const std::string& key, bool defaultVal);
    // Back to "not ready", for a fresh start in tests.
    static void ResetForTests() { isRemoteReady = false; }

    void OnRemoteConfigReady(bool isReady);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine TimeOutRemoteConfig(float remainingTime);
    void SetRemoteReady();

    static inline bool isRemoteReady = false;
};
