#pragma once

#include <string>
#include <vector>

// The configuration assets the inspector lists, in order, by the names they load under ("gold",
// "stress/config").
struct ScriptableInspectorConfig {
    std::string assetName;
    std::vector<std::string> configs;

    template <class V>
    void Visit(V& v) {
        v("configs", configs);
    }
};
