#pragma once

#include "engine/core/Color.h"

#include <string>

// One named material of the shipped look (content/assets/materials.json).
struct MaterialDefinition {
    std::string name;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float glossiness = 0.3f;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("color", color);
        v("glossiness", glossiness);
    }
};
