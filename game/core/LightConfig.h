#pragma once

#include <string>

// The studio light (its values come with the camera and light).
struct LightConfig {
    std::string assetName;

    template <class V>
    void Visit(V&) {}
};
