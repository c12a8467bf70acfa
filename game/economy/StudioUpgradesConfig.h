#pragma once

#include <string>

// The studio upgrade progression (values come with the studio upgrades).
struct StudioUpgradesConfig {
    std::string assetName;

    template <class V>
    void Visit(V&) {}
};
