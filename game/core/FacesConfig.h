#pragma once

#include <string>
#include <vector>

// The faces' shared settings: how far jaw and neck may move under stress, in degrees.
struct FacesConfig {
    std::string assetName;
    std::vector<std::string> faces;  // the face templates that clients use (for reference only)
    float maxJawPositionChangeHorizontal = 1.0f;
    float maxJawPositionChangeVertical = 1.0f;
    float maxNeckRotationChangeHorizontal = 1.0f;
    float maxNeckRotationChangeVertical = 1.0f;

    template <class V>
    void Visit(V& v) {
        v("faces", faces);
        v("maxJawPositionChangeHorizontal", maxJawPositionChangeHorizontal);
        v("maxJawPositionChangeVertical", maxJawPositionChangeVertical);
        v("maxNeckRotationChangeHorizontal", maxNeckRotationChangeHorizontal);
        v("maxNeckRotationChangeVertical", maxNeckRotationChangeVertical);
    }
};
