#pragma once

#include <string>

// How fast the client's stress rises and where it ends the stage (values come with the stress meter).
struct StressConfig {
    std::string assetName;

    template <class V>
    void Visit(V&) {}
};
