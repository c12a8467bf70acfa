#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace screens {
class ScreenBuilder;

// "Level N" on the left, the progress bar, and the next stage's number on its badge on the right.
void BuildStageProgressStrip(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position);

}  // namespace screens
