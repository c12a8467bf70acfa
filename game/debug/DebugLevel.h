#pragma once

#include "engine/core/Component.h"

// Testing aid behind an on-screen button: makes `level` the stored next stage. The stage flow reads the
// stored stage when the main scene loads, so it takes effect then.
class DebugLevel : public engine::Component {
public:
    int level = 0;
    void Perform();
};
