/*
 * Keeps a list of feature switches that A/B parameters can change and a locally stored integer can
 * override. Parameters are matched to entries by id and replace the state in place; lookups then
 * consult the store first and the list second. Parameters never add entries, so a feature has to
 * be in the list already to be switched this way.
 */
#include "game/services/FeaturesListConfig.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/LogText.h"

#include <cstdio>

namespace {
std::string ValueText(const FeaturesListConfig::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return LogText(*flag);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::get<double>(value));
    return buf;
}
}  // namespace

bool FeaturesListConfig::IsFeatureEnabled(const std::string& featureId, const engine::PrefsStore& prefs) const {
    // The stored value also overrides downwards: a stored 0 turns off a feature that the list has
    // on. Just 1 counts as on.
    if (prefs.HasKey(featureId)) return prefs.GetInt(featureId, 0) == 1;
    for (const FeaturesDefinitions& f : featuresList)
        if (f.FeatureId == featureId) return f.IsEnabled;
    return false;
}

void FeaturesListConfig::SetConfigFromKeyValuePairs(const KeyValuePairs* keyValuePairs) {
    if (!keyValuePairs) {
        engine::LogError(
            "(ABTest) Trying to load emtpy ab test parameters. Please make sure parameters are sent correctly");
        return;
    }
    for (FeaturesDefinitions& f : featuresList) {
        auto it = keyValuePairs->find(f.FeatureId);
        // An entry the answer does not mention keeps its current state.
        if (it == keyValuePairs->end()) continue;
        const std::string& id = f.FeatureId;
        engine::Log("(ABTest) Feature " + id + "trying to parse");
        const Value& value = it->second;
        engine::Log("(ABTest) Feature " + id + " loaded with value: " + ValueText(value));
        if (const auto* flag = std::get_if<bool>(&value)) {
            engine::Log("(ABTest) Feature " + id + "is boolean " + LogText(*flag));
            f = FeaturesDefinitions{id, *flag};
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            // Text such as " TRUE " switches the entry on; text such as "1" or "yes" parses to
            // nothing and leaves the state as it was.
            if (auto parsed = ParseBoolText(*text)) {
                engine::Log("(ABTest) Feature " + id + "parsed from string");
                f = FeaturesDefinitions{id, *parsed};
            }
        } else {
            // What remains is the number alternative, which changes nothing, even for 1 or 0.
            engine::LogError("(ABTest) Feature " + id + " could not be parsed");
        }
    }
    std::string line = "(ABTest) Config loaded. Parameters: ";
    for (const FeaturesDefinitions& f : featuresList) line += f.FeatureId + " = " + LogText(f.IsEnabled) + "; ";
    engine::Log(line);
}
