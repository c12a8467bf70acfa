#pragma once

#include <string>

// The names of the two A/B tests the game takes part in, sent with their decision points.
struct ABTestData {
    std::string assetName;
    std::string testName;
    std::string testName2;

    template <class V>
    void Visit(V& v) {
        v("testName", testName);
        v("testName2", testName2);
    }
};
