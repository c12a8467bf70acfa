#pragma once

#include <string>

// Tooth, gem and chair skins (their values come with the skins).
struct SkinsConfig {
    std::string assetName;

    template <class V>
    void Visit(V&) {}
};
