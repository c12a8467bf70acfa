#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

// Gives a gem model one colour of its list, drawn anew each time it is enabled, on its renderer's own
// material: a pattern of one skin glitters in several colours.
class GemRandomColor : public engine::Component {
public:
    std::vector<engine::Color> MaterialColors;

protected:
    void OnEnable() override;
};
