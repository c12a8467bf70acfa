#pragma once

#include "engine/core/Component.h"

// Lays its children out side by side across its own width, in order, each `spacing` units apart and
// as wide as the room allows: for rows whose length is known only when they are filled (the segments
// of the progression screen). Children on their way out are left out.
class HorizontalRow : public engine::Component {
public:
    float spacing = 12.0f;
    float maxChildWidth = 160.0f;

protected:
    void LateUpdate() override;
};
