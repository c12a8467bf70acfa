#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace screens {
class ScreenBuilder;

// "Level N" on the left, the progress bar, and the next stage's number on its badge on the right: a
// strip across the top of `parent`, its middle `y` from the top edge (negative: down), short of the
// sides by `left` and `right`.
void BuildStageProgressStrip(ScreenBuilder& b, engine::GameObject& parent, float y, float left, float right);

}  // namespace screens
