#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class PrefsStore;
}

struct FeaturesDefinitions {
    std::string FeatureId;
    bool IsEnabled = false;

    template <class V>
    void Visit(V& v) {
        v("FeatureId", FeatureId);
        v("IsEnabled", IsEnabled);
    }
};

// The second feature list: filled by A/B test parameters and overridden locally by the debug switches.
struct FeaturesListConfig {
    // A decision point's parameter: text, a boolean, or a number (which the list cannot use).
    using Value = std::variant<std::string, bool, double>;
    using KeyValuePairs = std::map<std::string, Value>;

    std::string assetName;
    std::vector<FeaturesDefinitions> featuresList;

    // A local override (an integer stored under the id itself) wins over the list.
    bool IsFeatureEnabled(const std::string& featureId, const engine::PrefsStore& prefs) const;
    // Applies the A/B parameters of a decision point's answer; nothing for a missing map.
    void SetConfigFromKeyValuePairs(const KeyValuePairs* keyValuePairs);

    template <class V>
    void Visit(V& v) {
        v("featuresList", featuresList);
    }
};
