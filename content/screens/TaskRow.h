#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace screens {
class ScreenBuilder;

// The gameplay screen's tasks: a slot per issue kind of the stage, centred, each with its icon on a disc
// that grows while the task is in progress, a check mark once it is done and a count of the teeth still
// to treat.
void BuildTaskRow(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position);

// The task in progress: its icon and what it asks for ("Clean Plaque"), which blink off between two
// cleaning stages, and sparkle while teeth are made to shine.
void BuildCurrentTask(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position);

}  // namespace screens
